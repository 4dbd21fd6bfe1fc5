/*
 * Resolves one rewarded request by coupon, refusal or video. Execute retains the command, and
 * Finish answers the requester and releases it. On the video path the payout answers first and the
 * close finishes, so the two steps are guarded separately.
 */
#include "game/services/ads/ShowRewardedCommand.h"

#include <memory>

#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/services/frontends/AdManager.h"
#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void ShowRewardedCommand::Execute() {
    Retain();
    if (*allowCoupons && iapModel->GetVideoCouponCount() > 0) {
        SpendCoupon();
        Finish(true);
    } else if (ZelOfflineDetection::ConnectionLost()) {
        ScreenSignalsExt::Open(*screenSignals, UniversalScreens::NoNetworkPopup);
        Finish(false);
    } else if (!AdManager::debug_no_ads && !Sdk::ads().IsRewardedReady()) {
        TEMP_IS_REW_VISIBILE = false;
        Finish(false);
    } else {
        ShowVideo();
    }
}

void ShowRewardedCommand::SpendCoupon() {
    iapModel->AddVideoCoupons(-1, &modelSignals->OnVideoCouponConsumableChanged);
    // Saved before the requester is answered, so the coupon is already spent when the reward is
    // given.
    iapModel->Save();
    TarnAnalyticsWrapper::EconomyEvent({}, ProductExtensions::VideoCoupon(1), *source, "", "");
}

void ShowRewardedCommand::ShowVideo() {
    TEMP_IS_REW_VISIBILE = true;
    // Both callbacks hold this pointer, which keeps the command alive for as long as they are
    // stored.
    const auto self = shared_from_this();
    AdManager::DisplayRewarded(
        *source, [this, self](bool result) { RewardedCallback(result); },
        [this, self] { ClosedCallback(); });
    // The developer switch pays at once and no video closes: nothing is left to wait for.
    if (AdManager::debug_no_ads) {
        ClosedCallback();
    }
}

void ShowRewardedCommand::RewardedCallback(bool result) {
    TEMP_IS_REW_VISIBILE = false;
    // Answers without releasing, as the video may still be on screen; ClosedCallback releases.
    Answer(result);
    if (result) {
        adSignals->OnRewardedShown.Dispatch();
    }
}

// A video closed before its payout still answers, so a requester waiting on it goes on.
void ShowRewardedCommand::ClosedCallback() {
    TEMP_IS_REW_VISIBILE = false;
    // After a payout of true this false is ignored by Answer, and only the release takes effect.
    Finish(false);
}

void ShowRewardedCommand::Answer(bool result) {
    if (answered_) {
        return;
    }
    // Set before the call, so a callback that leads back here cannot be answered twice.
    answered_ = true;
    if (*callback) {
        (*callback)(result);
    }
}

void ShowRewardedCommand::Finish(bool result) {
    Answer(result);
    if (!released_) {
        released_ = true;
        Release();
    }
}

}  // namespace sv
