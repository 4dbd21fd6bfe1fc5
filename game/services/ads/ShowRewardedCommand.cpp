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
        Finish(false);
    } else {
        ShowVideo();
    }
}

void ShowRewardedCommand::SpendCoupon() {
    iapModel->AddVideoCoupons(-1, &modelSignals->OnVideoCouponConsumableChanged);
    iapModel->Save();
    TarnAnalyticsWrapper::EconomyEvent({}, ProductExtensions::VideoCoupon(1), *source, "", "");
}

void ShowRewardedCommand::ShowVideo() {
    TEMP_IS_REW_VISIBILE = true;
    adSignals->OnRewardedShown.Dispatch();
    const auto self = shared_from_this();
    AdManager::DisplayRewarded(
        *source, [this, self](bool rewarded) { rewarded_ = rewarded; },
        [this, self] { Finish(rewarded_); });
    // Without ads the reward is paid at once and no video closes.
    if (AdManager::debug_no_ads) {
        Finish(rewarded_);
    }
}

void ShowRewardedCommand::Finish(bool rewarded) {
    if (finished_) {
        return;
    }
    finished_ = true;
    TEMP_IS_REW_VISIBILE = false;
    if (*onCompleted) {
        (*onCompleted)(rewarded);
    }
    Release();
}

}  // namespace sv
