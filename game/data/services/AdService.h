#pragma once

#include <functional>
#include <string>

namespace sv {

// Decides whether an interstitial may show now and shows it. Until the ad flow is in, a fresh
// install's answer: a first-level player sees none.
class AdService {
public:
    using CloseCallback = std::function<void()>;

    virtual ~AdService() = default;

    virtual bool ShouldShowInter() const { return false; }
    // Shows an interstitial only when the rules allow it.
    virtual void TryShowInterstitial(const std::string& placement, CloseCallback onClose = {}) {
        if (ShouldShowInter()) {
            ShowInterstitial(placement, std::move(onClose));
        }
    }

protected:
    virtual void ShowInterstitial(const std::string& /*placement*/, CloseCallback /*onClose*/) {}
};

}  // namespace sv
