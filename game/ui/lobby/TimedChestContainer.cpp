/*
 * Runs one chest slot: the data handed in fixes its chest, storage index and unlock time, and from
 * that time follows whether it is free, counting or ready. While it counts, Update rewrites the
 * timer once per game second and turns the slot ready by the wall clock. Clicks leave through
 * OpenWindow or OpenChest, depending on that state. A new chest is queued first and refuses clicks
 * until TryPlayAnimation releases it.
 */
#include "game/ui/lobby/TimedChestContainer.h"

#include <cmath>

#include "game/ui/lobby/TimedChestCountdown.h"
#include "game/ui/universal/TimedChestSprites.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Async.h"

namespace sv {

void TimedChestContainer::Awake() {
    click_.Hook(button, [this] { OnClick(); });
}

void TimedChestContainer::OnDestroy() {
    click_.Unhook();
}

void TimedChestContainer::SetUp(const Data& data) {
    currentChest_ = data.Type;
    storageIndex_ = data.StorageIndex;
    refresh_ = data.UnlockTime;
    SetState();
    if (data.New) {
        PrepareForAnim();
    }
}

void TimedChestContainer::SetState() {
    if (IsFree()) {
        boxState_ = BoxState::None;
    } else {
        // The comparison is strict: with an unlock time of 12:00:00, a call at exactly 12:00:00
        // still gives Opening. The next timer write compares with <= and turns the slot to Open.
        boxState_ = refresh_ < Now() ? BoxState::Open : BoxState::Opening;
    }
    if (chestIcon) {
        chestIcon->SetSprite(TimedChestSprites::Load(
            currentChest_,
            boxState_ == BoxState::Open ? TimedChestSprites::AJAR : TimedChestSprites::CLOSED));
        chestIcon->gameObject()->SetActive(currentChest_ != TimedChestType::None);
    }
    if (text) {
        text->SetText("");
        if (boxState_ == BoxState::Opening) {
            text->SetText(TimedChestCountdown::Text(refresh_, Now()));
        } else if (boxState_ == BoxState::Open) {
            text->SetText(std::string(TAP_TO_OPEN));
        }
    }
    if (green) {
        green->SetActive(boxState_ == BoxState::Open);
    }
}

void TimedChestContainer::Update() {
    if (boxState_ != BoxState::Opening || IsFree()) {
        return;
    }
    const int second = TimedChestCountdown::GameSecond();
    if (second == lastSecond_) {
        return;
    }
    lastSecond_ = second;
    SetTimerText(Now());
}

void TimedChestContainer::SetTimerText(DateTime now) {
    if (text) {
        text->SetText(TimedChestCountdown::Text(refresh_, now));
    }
    if (refresh_ <= now) {
        boxState_ = BoxState::Open;
        if (text) {
            text->SetText(std::string(TAP_TO_OPEN));
        }
    }
}

void TimedChestContainer::PrepareForAnim() {
    if (chestAnimator) {
        chestAnimator->SetTrigger(QUEUE_TRIGGER);
    }
    animationQueued_ = true;
}

Task<> TimedChestContainer::TryPlayAnimation() {
    if (!animationQueued_) {
        co_return;
    }
    // Cleared before the wait, so a second call during the animation returns at once instead of
    // playing it again, and clicks count from here on.
    animationQueued_ = false;
    co_await PlaySpawnAnimation();
}

Task<> TimedChestContainer::PlaySpawnAnimation() {
    const Ref<Animator> animator = chestAnimator;
    if (animator) {
        animator->SetTrigger(ANIMATE_TRIGGER);
    }
    // The animator takes the trigger in the next frame's animation pass, after the tasks.
    co_await Async::NextFrame(FramePhase::LateUpdate);
    const float length = animator && animator->layerCount() > 0
                             ? animator->GetCurrentAnimatorStateInfo(0).length
                             : 0.0f;
    // The length is in seconds and the delay in milliseconds: a 0.6 s state waits 600 ms. Without
    // an animator or layers the wait is 0.
    co_await Async::Delay(static_cast<int>(std::lround(length * 1000.0f)));
}

void TimedChestContainer::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void TimedChestContainer::OnClick() {
    if (animationQueued_) {
        return;
    }
    if (boxState_ == BoxState::Opening) {
        if (OpenWindow) {
            OpenWindow(storageIndex_);
        }
    } else if (boxState_ == BoxState::Open) {
        if (OpenChest) {
            OpenChest(currentChest_, storageIndex_);
        }
    }
}

}  // namespace sv
