/*
 * Shows the end of a won level and hands the game on from there. Awake fades the window in and
 * hooks the buttons, and the mediator's OnRegister supplies their handlers and the chest's data.
 * The ways on meet in HandOver, which dispatches OnSectionComplete: keeping the chest queues it
 * first, giving it up goes straight there, and opening it sends a request whose answer returns
 * through OnAdFinished. The flag _hasNextLevelInvoked keeps a second handover from following the
 * first.
 */
#include "game/ui/popups/LevelCompletedScreensView.h"

#include <utility>

#include <fmt/format.h>

#include "framework/screen/SafeAreaBannerPosition.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

// Below 2 the word stays singular: 1 gives "Open in 1 Hour", 3 gives "Open in 3 Hours".
std::string LevelCompletedScreensView::OpenInText(std::int32_t hours) {
    return fmt::format("Open in {0} Hour{1}", hours, hours < 2 ? "" : S);
}

void LevelCompletedScreensView::Awake() {
    MVCScreenView::Awake();
    temp_IsLevelCompletedScreenVisible = true;
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(0.0f);
        fadeIn_ = UITweens::Fade(group, 1.0f, kFadeInSeconds);
    }
    Hook(openNowBtn, &LevelCompletedScreensView::OpenNow);
    Hook(w_openNowBtn, &LevelCompletedScreensView::OpenNow);
    Hook(nextLevelBtn, &LevelCompletedScreensView::OnNextLevelClick);
    Hook(noRewardNextLevelBtn, &LevelCompletedScreensView::OnNextLevelClick);
    Hook(w_loseChestBtn, &LevelCompletedScreensView::LoseChestClick);
    if (warningPopup) {
        warningPopup->SetActive(false);
    }
    if (nextLevelBtn) {
        nextLevelBtn->gameObject()->SetActive(false);
        // The button comes back after OpenInTimeout seconds. The closure holds its own reference
        // to the button and not the window, and tests it in case the button has gone by then.
        nextButtonDelay_ = Tweens::DelayedCall(OpenInTimeout, [next = nextLevelBtn] {
            if (next) {
                next->gameObject()->SetActive(true);
            }
        });
    }
}

void LevelCompletedScreensView::Hook(const Ref<ButtonBase>& button,
                                     std::function<void()> LevelCompletedScreensView::*action) {
    if (!button) {
        return;
    }
    // The member is read at the click and not now, so a handler the mediator sets or clears after
    // Awake takes effect, and an empty one makes the click do nothing.
    const int token = button->onClick.AddListener([this, action] {
        if (const auto& call = this->*action) {
            call();
        }
    });
    hooks_.emplace_back(button, token);
}

void LevelCompletedScreensView::OnDestroy() {
    nextButtonDelay_.Kill();
    fadeIn_.Kill();
    temp_IsLevelCompletedScreenVisible = false;
    for (auto& [button, token] : hooks_) {
        if (button) {
            button->onClick.RemoveListener(token);
        }
    }
    hooks_.clear();
    MVCScreenView::OnDestroy();
}

void LevelCompletedScreensView::Init(const Data& data) {
    if (haveReward) {
        haveReward->SetActive(data.HaveReward);
    }
    if (dontHaveReward) {
        dontHaveReward->SetActive(!data.HaveReward);
    }
    if (chestText) {
        chestText->SetText(data.ChestTitle);
    }
    if (openInXText) {
        openInXText->SetText(OpenInText(data.OpenTime));
    }
    // The chest type's name goes into the path, which has the form
    // Textures/TimedChests/Chest_<type>_Closed. If nothing loads, the icons are set to no sprite.
    const std::string path = fmt::format("Textures/TimedChests/Chest_{0}_{1}",
                                         Enum<TimedChestType>::ToString(data.Chest), "Closed");
    const auto* sprite = Resources::Load<SpriteAsset>(path);
    for (const Ref<Image>& icon : chestIcons) {
        if (icon) {
            icon->SetSprite(sprite != nullptr ? sprite->sprite : nullptr);
        }
    }
}

void LevelCompletedScreensView::SetUpAdButtons(std::int32_t couponCount) {
    for (const Ref<AdButton>& button : {openNowBtn, w_openNowBtn}) {
        if (button) {
            button->SetUp(couponCount);
        }
    }
}

void LevelCompletedScreensView::ShowWarning() {
    if (warningPopup) {
        warningPopup->SetActive(true);
    }
}

void LevelCompletedScreensMediator::OnRegister() {
    registered_ = true;
    // The ad callback and the opening task hold this token weakly; OnRemove drops it, which tells
    // them that the registration is over.
    alive_ = std::make_shared<bool>(true);
    view->SetUpAdButtons(iapModel->GetVideoCouponCount());
    view->OpenNow = [this] { OpenChestNow(); };
    view->OnNextLevelClick = [this] { NextLevel(); };
    view->LoseChestClick = [this] { NextLevelSkipChest(); };
    OnAdFinished = [this, alive = std::weak_ptr<bool>(alive_)](bool watched) {
        if (!alive.expired()) {
            AdFinished(watched);
        }
    };
    // The offset holds back the reward table for wins that gave no reward. With level index 7 and
    // offset 2 this reads entry 5; if that win has no reward the offset becomes 3, and index 8
    // reads entry 5 again.
    chestReward_ = levelDataService
                       ->GetLevelRewardData(playerModel->currentLevelIndex() -
                                            playerModel->levelRewardOffset())
                       .ChestReward;
    haveReward_ = abTestService->HaveLevelReward();
    // The division by 60 drops the remainder, so a duration of 90 is shown as 1 hour and 180 as 3.
    view->Init({.HaveReward = haveReward_,
                .Chest = chestReward_,
                .ChestTitle = timedChestService->GetChestTitle(chestReward_),
                .OpenTime = timedChestService->GetChestOpenDuration(chestReward_) / 60});
    screenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::NoSafeArea);
    AdManager::HideBanner(0.0f);
}

void LevelCompletedScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    alive_.reset();
    view->OpenNow = nullptr;
    view->OnNextLevelClick = nullptr;
    view->LoseChestClick = nullptr;
    OnAdFinished = nullptr;
}

void LevelCompletedScreensMediator::OpenChestNow() {
    // Once handed over, a late tap or answer must not complete the section a second time; while
    // a video or the chest's opening runs, another tap would claim the chest twice.
    if (_hasNextLevelInvoked || openingChest_) {
        return;
    }
    // A lost connection stops the request only when there is no coupon; with at least one it still
    // goes out.
    if (ZelOfflineDetection::ConnectionLost() && iapModel->GetVideoCouponCount() <= 0) {
        ScreenSignalsExt::Open(*screenSignals, UniversalScreens::NoNetworkPopup);
        return;
    }
    // Set before the dispatch, so that an unwatched answer arriving during it can clear the flag
    // and not have it set again afterwards.
    openingChest_ = true;
    globalSignals->RewardedOpenChestNow.Dispatch(chestReward_, OnAdFinished);
}

void LevelCompletedScreensMediator::NextLevel() {
    // With no free slot the level is not handed over yet; the warning's own buttons lead on from
    // there.
    if (haveReward_ && !timedChestService->CanQueueChest()) {
        view->ShowWarning();
        return;
    }
    if (_hasNextLevelInvoked) {
        return;
    }
    if (haveReward_) {
        timedChestService->QueueChest(chestReward_);
    } else {
        // The next won level shows this entry of the reward table again.
        playerModel->SetLevelRewardOffset(playerModel->levelRewardOffset() + 1);
    }
    HandOver();
}

void LevelCompletedScreensMediator::NextLevelSkipChest() {
    if (!_hasNextLevelInvoked) {
        HandOver();
    }
}

void LevelCompletedScreensMediator::AdFinished(bool watched) {
    if (_hasNextLevelInvoked) {
        return;
    }
    // An unwatched video still ends the level, but the chest is neither claimed nor queued.
    if (!watched) {
        openingChest_ = false;
        HandOver();
        return;
    }
    opening_ = OpenWatchedChest();
    opening_.TieTo(std::weak_ptr<bool>(alive_)).Forget();
}

Task<> LevelCompletedScreensMediator::OpenWatchedChest() {
    currencyService->ClaimProduct(ProductItem::Chest(chestReward_, ChestOpenPlace::Regular));
    co_await timedChestService->CheckChestQueue(OpenFrom::LevelComplete);
    // Checked again because another button may have handed over while this task was waiting.
    if (_hasNextLevelInvoked) {
        co_return;
    }
    loadingScreenSignals->ShowEarly.Dispatch();
    HandOver();
}

void LevelCompletedScreensMediator::HandOver() {
    // Set before the dispatches, so a listener that leads back into one of the handlers finds the
    // handover already made.
    _hasNextLevelInvoked = true;
    gameplaySignals->CalculateEnemyClusters.Dispatch();
    levelSignals->OnSectionComplete.Dispatch();
}

}  // namespace sv
