#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kit/ads/Ad_Banner.h"
#include "kit/ads/MediationUnitLink.h"

namespace sv {

// The banner unit over the mediation SDK: it remembers whether it should be visible and
// where, so the SDK's consent notice can put it back as last asked.
class Ad_MediationBanner : public Ad_Banner {
public:
    Ad_MediationBanner(std::shared_ptr<IMediationSdk> sdk, std::string adUnitIdentifier);

    void Init(bool show, AdViewPosition position) override;
    void Show(AdViewPosition position, std::optional<float> delaySeconds = {}) override;
    void Hide(std::optional<float> delaySeconds = {}) override;

    bool initialised() const { return initialised_; }
    bool shouldBeVisible() const { return shouldBeVisible_; }

private:
    void Handle(const MediationNotification& notification);
    void LoadAfter(float seconds);
    // A newer Show or Hide drops the delayed action of an older one.
    void AfterLatest(std::optional<float> delaySeconds, std::function<void()> action);

    MediationUnitLink link_;
    bool initialised_ = false;
    bool shouldBeVisible_ = false;
    AdViewPosition position_ = AdViewPosition::BottomCenter;
    std::uint64_t request_ = 0;
};

}  // namespace sv
