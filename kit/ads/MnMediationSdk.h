#pragma once

#include <optional>
#include <string>

#include "kit/ads/Ad_Network.h"

namespace sv {

// What the mediation SDK tells about a shown ad.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    double revenue = 0.0;
};

// The adapter of the ad mediation SDK. The SDK is not started on this build: the start-up
// completes at once and the mediation-backed units are never made.
class MnMediationSdk : public Ad_Network {
public:
    static constexpr const char* kName = "MEDIATION";

    std::string DefineName() const override { return kName; }
    Task<> Init() override;

    // The SDK reports a paid impression.
    static void OnAdRevenuePaidEvent(const std::string& adType,
                                     const std::optional<MediationAdInfo>& info);
};

}  // namespace sv
