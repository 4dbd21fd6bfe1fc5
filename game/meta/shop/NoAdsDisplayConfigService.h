#pragma once

namespace sv {

// Whether the no-ads offer is shown; always in this build.
class NoAdsDisplayConfigService {
public:
    virtual ~NoAdsDisplayConfigService() = default;
    virtual bool ShouldDisplayNoAds() const { return true; }
};

}  // namespace sv
