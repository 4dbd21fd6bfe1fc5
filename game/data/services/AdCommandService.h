#pragma once

#include "platform/tasks/Task.h"

namespace sv {

// The timed interstitial loop of a battle: when an interstitial is due it drops a quick-break
// box. Until the ad flow is in, a fresh install's answer: nothing is ever due.
class AdCommandService {
public:
    virtual ~AdCommandService() = default;

    // Checks whether an interstitial is due and, if so, shows it.
    virtual Task<> CheckInterstitial() { return Task<>(); }
    // Stops the loop.
    virtual void Dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }

private:
    bool disposed_ = false;
};

}  // namespace sv
