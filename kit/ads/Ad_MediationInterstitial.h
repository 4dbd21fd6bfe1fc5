/*
 * Declares an interstitial whose loading, availability and show are all forwarded to one
 * full-screen ad object.
 */
#pragma once

#include <memory>
#include <string>

#include "kit/ads/Ad_Interstitial.h"
#include "kit/ads/MediationFullScreenAd.h"

namespace sv {

// The interstitial unit over the mediation SDK.
class Ad_MediationInterstitial : public Ad_Interstitial {
public:
    Ad_MediationInterstitial(std::shared_ptr<IMediationSdk> sdk, std::string adUnitIdentifier);

    bool IsAvailable(const std::string& placementName = {}) override;
    void Show(const std::string& source, Callback onClose) override;
    void Load(float delaySeconds) { ad_.Load(delaySeconds); }

private:
    // Keeps a reference to this unit, whose base part is built before this member and destroyed
    // after it.
    MediationFullScreenAd ad_;
};

}  // namespace sv
