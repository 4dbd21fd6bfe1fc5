/*
 * Declares a rewarded unit whose loading, availability and show are all forwarded to one
 * full-screen ad object.
 */
#pragma once

#include <memory>
#include <string>

#include "kit/ads/Ad_Rewarded.h"
#include "kit/ads/MediationFullScreenAd.h"

namespace sv {

// The rewarded unit over the mediation SDK.
class Ad_MediationRewarded : public Ad_Rewarded {
public:
    Ad_MediationRewarded(std::shared_ptr<IMediationSdk> sdk, std::string adUnitIdentifier);

    bool IsAvailable(const std::string& placementName = {}) override;
    void Show(const std::string& source, Callback onClose, Callback onReward) override;
    void Load(float delaySeconds) { ad_.Load(delaySeconds); }

private:
    // Writes ad type, source, network and availability back into this unit through the reference
    // it was given.
    MediationFullScreenAd ad_;
};

}  // namespace sv
