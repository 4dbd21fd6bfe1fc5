/*
 * Counts down the revive offer and reports its outcome through gameplay signals. The mediator's
 * OnRegister starts the countdown, picks the coupon or the video face and sets the callbacks; from
 * then on Update runs the clock. A refused offer and an expired one take the same path through
 * OnNoThanksClick, which dispatches OnRewardedHealthSkip.
 */
#include "game/ui/popups/HealthRewardedScreensView.h"

#include <utility>

#include "game/data/utils/RewardedFlowState.h"
#include "game/ui/ButtonHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace sv {
void HealthRewardedScreensView::OnEnable() {
    rewardedToken_ = HookAction(rewardedButton, OnRewardedClick);
    noThanksToken_ = HookAction(noThanksButton, OnNoThanksClick);
}

void HealthRewardedScreensView::OnDisable() {
    UnhookAction(rewardedButton, rewardedToken_);
    UnhookAction(noThanksButton, noThanksToken_);
    // Stops the clock as well, so no refusal is reported from here on; StartCountdown begins again
    // from the full destroyTime.
    counting_ = false;
}

void HealthRewardedScreensView::StartCountdown() {
    timeLeft_ = destroyTime;
    counting_ = true;
}

// Real time while the game is paused; it stands still while a rewarded video plays.
void HealthRewardedScreensView::Update() {
    if (!counting_) {
        return;
    }
    // The time is tested before it is reduced, so the refusal goes out on the update after it has
    // run out. The flag is cleared before the call, so it goes out once for each countdown.
    if (timeLeft_ <= 0.0f) {
        counting_ = false;
        if (OnNoThanksClick) {
            OnNoThanksClick();
        }
        return;
    }
    if (!RewardedFlowState::rewardedVisible) {
        timeLeft_ -= Time::unscaledDeltaTime();
    }
}

void HealthRewardedScreensView::ShowCouponFace(bool coupon) {
    if (rewardedVisuals) {
        rewardedVisuals->SetActive(!coupon);
    }
    if (videoCouponVisuals) {
        videoCouponVisuals->SetActive(coupon);
    }
}

void HealthRewardedScreensMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    registered_ = true;
    view->StartCountdown();
    view->ShowCouponFace(iapModel->GetVideoCouponCount() > 0);
    view->OnRewardedClick = [signals = gameplaySignals.get()] { signals->OnRewardedHealthClick.Dispatch(); };
    view->OnNoThanksClick = [signals = gameplaySignals.get()] { signals->OnRewardedHealthSkip.Dispatch(); };
}

void HealthRewardedScreensMediator::OnRemove() {
    BaseMVCScreenMediator::OnRemove();
    // A removal without a registration leaves the view's callbacks as they are.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OnRewardedClick = nullptr;
    view->OnNoThanksClick = nullptr;
}

}  // namespace sv
