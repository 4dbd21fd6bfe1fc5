#include "kit/ads/MnMediationSdk.h"

#include "kit/analytics/Analytics.h"

namespace sv {

Task<> MnMediationSdk::Init() {
    co_return;
}

void MnMediationSdk::OnAdRevenuePaidEvent(const std::string& adType,
                                          const std::optional<MediationAdInfo>& info) {
    if (!info) {
        return;
    }
    Analytics::LogAdRevenue(adType, info->adUnitIdentifier, info->networkName, info->revenue);
}

}  // namespace sv
