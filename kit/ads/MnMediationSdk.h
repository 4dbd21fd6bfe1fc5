#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/ads/Ad_Network.h"
#include "platform/sdk/IMediationSdk.h"

namespace sv {

// The adapter of the ad mediation SDK. This build does not start the SDK: the start-up
// completes at once and nothing subscribes the continuation, so the layer keeps its base
// units.
class MnMediationSdk : public Ad_Network {
public:
    static constexpr const char* kName = "MEDIATION";

    std::string DefineName() const override { return kName; }
    Task<> Init() override;

    // What runs once the SDK reports it has started: on the main-thread queue, the layer's
    // three units are replaced by units over `sdk` with the settings' ad unit identifiers.
    void OnSdkInitialized(std::shared_ptr<IMediationSdk> sdk);

    // The SDK reports a paid impression.
    static void OnAdRevenuePaidEvent(const std::string& adType,
                                     const std::optional<MediationAdInfo>& info);

private:
    // False, with a warning, when the start-up already reached `step`.
    bool AdvanceInitStep(int step);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sv
