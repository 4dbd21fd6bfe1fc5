#pragma once

namespace sv {

// Watches for an idle player to show an interstitial. Until the ad flow is in, a fresh
// install's answer: nothing to watch.
class AdIdleService {
public:
    virtual ~AdIdleService() = default;
    virtual void Initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace sv
