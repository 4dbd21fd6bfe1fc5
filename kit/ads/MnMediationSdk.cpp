/*
 * Finishes Init without touching the SDK and keeps the continuation for a reported start, which
 * swaps the layer's units on the main-thread queue. The inherited initStep only rises through
 * AdvanceInitStep, which lets the swap happen once per adapter. Revenue reports bypass these steps
 * and go straight to analytics.
 */
#include "kit/ads/MnMediationSdk.h"

#include <fmt/format.h>

#include "kit/ads/Ad_MediationBanner.h"
#include "kit/ads/Ad_MediationInterstitial.h"
#include "kit/ads/Ad_MediationRewarded.h"
#include "kit/ads/MnAdvert.h"
#include "kit/analytics/Analytics.h"
#include "kit/core/KitLog.h"
#include "kit/core/MnThread.h"
#include "kit/core/VantrellSettings.h"

namespace sv {

Task<> MnMediationSdk::Init() {
    co_return;
}

bool MnMediationSdk::AdvanceInitStep(int step) {
    // After a full run initStep is 3, so a second report asking for step 2 gets false and the
    // units stay as they are.
    if (initStep >= step) {
        KitLog::Warning(fmt::format("initStep:{0}", step));
        return false;
    }
    initStep = step;
    return true;
}

void MnMediationSdk::OnSdkInitialized(std::shared_ptr<IMediationSdk> sdk) {
    MnThread::ExecuteInThread([this, alive = std::weak_ptr<int>(alive_), sdk] {
        // The adapter may be gone when the queue runs, so alive is checked first: AdvanceInitStep
        // already uses this.
        if (alive.expired() || !AdvanceInitStep(2)) {
            return;
        }
        const VantrellSettings* settings = VantrellSettings::ins();
        const PlatformConfig keys = settings != nullptr ? settings->platform() : PlatformConfig{};
        MnAdvert::ReplaceUnits(
            std::make_shared<Ad_MediationBanner>(sdk, keys.MediationKey_Banner),
            std::make_shared<Ad_MediationInterstitial>(sdk, keys.MediationKey_Interstitial),
            std::make_shared<Ad_MediationRewarded>(sdk, keys.MediationKey_Rewarded));
        AdvanceInitStep(3);
        hasInit = true;
    });
}

void MnMediationSdk::OnAdRevenuePaidEvent(const std::string& adType,
                                          const std::optional<MediationAdInfo>& info) {
    // A report without ad info logs no revenue event.
    if (!info) {
        return;
    }
    Analytics::LogAdRevenue(adType, info->adUnitIdentifier, info->networkName, info->revenue);
}

}  // namespace sv
