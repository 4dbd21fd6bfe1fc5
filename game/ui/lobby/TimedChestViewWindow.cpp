/*
 * Shows one chest slot in a window: its countdown, an ad button that cuts the time, and a button
 * that opens the chest when it is ready. The handler takes the window's data from the screen's
 * parameters, adds the coupon count and calls SetUp; after that Update runs the countdown. An ad
 * click goes out as a signal, and the new unlock time comes back as another, which plays the cut
 * and then redraws the window from the service.
 */
#include "game/ui/lobby/TimedChestViewWindow.h"

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/OpenFrom.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/ui/core/SetShown.h"
#include "game/ui/lobby/TimedChestCountdown.h"
#include "game/ui/lobby/TimedChestLayout.h"
#include "game/ui/universal/TimedChestSprites.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Async.h"
#include "platform/tween/Tweens.h"

namespace sv {

void TimedChestViewWindow::Awake() {
    MVCScreenView<>::Awake();
    close_.Hook(closeBtn, [this] { OnClose(); });
    closeBg_.Hook(closeBtnBg, [this] { OnClose(); });
    ad_.Hook(adBtn, [this] { OnAdBtn(); });
    open_.Hook(openBtn, [this] { OpenChest(); });
    SetShown(timeReduce, false);
}

void TimedChestViewWindow::OnDestroy() {
    // The pending call that hides the label is stopped along with the window.
    hideReduce_.Kill();
    close_.Unhook();
    closeBg_.Unhook();
    ad_.Unhook();
    open_.Unhook();
    MVCScreenView<>::OnDestroy();
}

void TimedChestViewWindow::SetUp(const Data& data) {
    if (adBtn) {
        adBtn->SetUp(data.SkipIts);
    }
    StorageIndex = data.StorageIndex;
    refresh_ = data.UnlockTime;
    // The sprite is loaded only when the chest type changes, so the redraw after a time cut keeps
    // the icon it has.
    if (data.Chest != currentWindowChest_) {
        currentWindowChest_ = data.Chest;
        if (chestIcon) {
            chestIcon->SetSprite(TimedChestSprites::Load(data.Chest, TimedChestSprites::CLOSED));
        }
    }
    if (chestTitle) {
        chestTitle->SetText(data.ChestTitle);
    }
    boxState_ = data.State;
    adReduction_ = data.AdReduction;
    switch (boxState_) {
        case BoxState::Open:
            if (timerText) {
                timerText->SetText(std::string(CHEST_COMPLETE));
            }
            break;
        case BoxState::Opening:
            SetTimerText(Now());
            break;
        case BoxState::None:
            SetTimerTextUnlockLenght(data.MinutesUnlock);
            break;
    }
    SetButtonState();
}

void TimedChestViewWindow::SetTimerText(DateTime now) {
    if (timerText) {
        timerText->SetText(TimedChestCountdown::Text(refresh_, now));
    }
}

void TimedChestViewWindow::SetTimerTextUnlockLenght(int minutesToUnlock) {
    if (timerText) {
        timerText->SetText(TimedChestCountdown::Text(minutesToUnlock));
    }
}

void TimedChestViewWindow::SetButtonState() {
    if (adBtn) {
        adBtn->gameObject()->SetActive(boxState_ == BoxState::Opening);
    }
    if (openBtn) {
        openBtn->gameObject()->SetActive(boxState_ == BoxState::Open);
    }
    // The label matters only on the ad button, which is hidden in the other states.
    if (boxState_ != BoxState::Opening || !adBtnText) {
        return;
    }
    const double minutesLeft =
        std::chrono::duration<double, std::ratio<60>>(refresh_ - Now()).count();
    // The comparison uses fractions of a minute. With a cut of 30, 30.5 minutes left still show
    // "-30m", while exactly 30 or less show the OPEN_NOW text.
    const std::string label =
        minutesLeft > adReduction_ ? GetReductionText() : std::string(OPEN_NOW);
    adBtnText->SetText(label);
    SetShown(adBtnText, !label.empty());
}

// Splits the cut into hours and minutes and leaves out a part that is zero: 150 gives "-2 hours
// 30m", 120 gives "-2 hours" and 45 gives "-45m". Zero gives an empty text, which the callers take
// as a reason to hide the label.
std::string TimedChestViewWindow::GetReductionText() const {
    const int hours = adReduction_ / 60;
    const int minutes = adReduction_ % 60;
    if (hours <= 0 && minutes <= 0) {
        return "";
    }
    std::string text = "-";
    if (hours > 0) {
        text += fmt::format("{0} hours", hours);
        if (minutes > 0) {
            text += " ";
        }
    }
    if (minutes > 0) {
        text += fmt::format("{0}m", minutes);
    }
    return text;
}

Task<> TimedChestViewWindow::ReduceTimeAnim(DateTime newTime) {
    const std::string cut = GetReductionText();
    if (timeReduce) {
        timeReduce->SetText(cut);
        SetShown(timeReduce, !cut.empty());
    }
    float clipLength = 0.0f;
    if (anim) {
        anim->Play(REDUCE_TIME_ANIM);
        if (const auto clip = anim->GetClip(REDUCE_TIME_ANIM)) {
            clipLength = clip->length;
        }
    }
    // The cut's label goes with its clip.
    hideReduce_.Kill();
    // The call holds the label and not the window. Without a clip the length is 0, so the label
    // has no time of its own.
    hideReduce_ = Tweens::DelayedCall(clipLength, [label = timeReduce] { SetShown(label, false); });
    // The old time keeps counting until the delay is over; only then does the timer jump to the
    // new one.
    co_await SetTimeOnDelay(kNewTimeDelay, newTime);
}

Task<> TimedChestViewWindow::SetTimeOnDelay(float delay, DateTime newTime) {
    co_await Async::Delay(static_cast<int>(std::lround(delay * 1000.0f)));
    refresh_ = newTime;
    SetTimerText(Now());
}

void TimedChestViewWindow::Update() {
    if (boxState_ != BoxState::Opening || refresh_ == TimeExtensions::MinValue) {
        return;
    }
    const int second = TimedChestCountdown::GameSecond();
    // Update runs every frame, but the text changes at most once per game second.
    if (second == lastSecond_) {
        return;
    }
    lastSecond_ = second;
    const DateTime now = Now();
    SetTimerText(now);
    // The change to Open also swaps the ad button for the open button, and from then on Update
    // returns early.
    if (refresh_ <= now) {
        boxState_ = BoxState::Open;
        if (timerText) {
            timerText->SetText(std::string(CHEST_COMPLETE));
        }
        SetButtonState();
    }
}

void TimedChestViewWindow::OnAdBtn() {
    if (AdBtnClicked) {
        AdBtnClicked(StorageIndex);
    }
}

void TimedChestViewWindow::OpenChest() {
    if (OnOpenChestClicked) {
        OnOpenChestClicked(currentWindowChest_, StorageIndex);
    }
}

// The screen stays with the screen manager; only its object goes out of sight.
void TimedChestViewWindow::OnClose() {
    SetActive(false);
}

void TimedChestViewWindow::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void TimedChestViewHandler::OnRegister() {
    // The pointer form of any_cast gives null for parameters of another type. The handler then
    // stays unregistered, and OnRemove has nothing to undo.
    const auto* data =
        view->vo() ? std::any_cast<TimedChestViewWindowData>(&view->vo()->Params()) : nullptr;
    if (data == nullptr) {
        return;
    }
    registered_ = true;
    view->LocalNow = [clock = clock.get()] {
        return TimeExtensions::FromUnixTimestamp(clock->LocalNowSeconds());
    };
    reduceToken_ = globalSignals->ReduceAdCostResult.AddListener(
        Signal<std::int64_t>::Listener([this](const std::int64_t& refreshTime) {
            ReduceAdCost(refreshTime).TieTo(Ref<TimedChestViewWindow>(view.get())).Forget();
        }));
    view->AdBtnClicked = [this](std::int32_t slot) { OnAdBtn(slot); };
    view->OnOpenChestClicked = [this](TimedChestType type, std::int32_t slot) {
        OnOpenChest(type, slot);
    };
    // Comes last, so the clock is already in place when SetUp writes the first countdown.
    SetLayout(*data);
}

void TimedChestViewHandler::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->AdBtnClicked = nullptr;
    view->OnOpenChestClicked = nullptr;
    globalSignals->ReduceAdCostResult.RemoveListener(reduceToken_);
}

// Takes the data by value, so the coupon count goes into a copy and the screen's own parameters
// stay as they were.
void TimedChestViewHandler::SetLayout(TimedChestViewWindowData data) {
    data.SkipIts = iapModel->GetVideoCouponCount();
    view->SetUp(data);
}

void TimedChestViewHandler::OnAdBtn(std::int32_t slot) {
    globalSignals->RewardedReduceChestCost.Dispatch(slot);
}

void TimedChestViewHandler::OnOpenChest(TimedChestType type, std::int32_t slot) {
    // The window is cleared before the service is asked, so this happens even when the service
    // refuses to open the chest.
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::ChestView);
    TimedChestLayoutHandler::OpenSlotChest(*timedChestService, *screenSignals, type, slot);
}

Task<> TimedChestViewHandler::ReduceAdCost(std::int64_t refreshTime) {
    // An unlock time already past plays no cut and redraws nothing; one equal to the present
    // second still goes on.
    if (refreshTime < clock->LocalNowSeconds()) {
        co_return;
    }
    const auto service = timedChestService.get();
    const Ref<TimedChestViewWindow> window(view.get());
    co_await window->ReduceTimeAnim(TimeExtensions::ToDateTime(refreshTime));
    // The window may be gone after the wait, so it is checked before its slot index is read. The
    // redraw then takes state, time and cut afresh from the service.
    if (window) {
        SetLayout(service->GetChestViewWindow(window->StorageIndex));
    }
}

}  // namespace sv
