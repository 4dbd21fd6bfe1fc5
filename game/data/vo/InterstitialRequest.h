#pragma once

namespace sv {

// Hands a quick break from the timed interstitial check to the drop box that shows it; the
// drop box sets Finished when the break is over, and the check waits for that.
class InterstitialRequest {
public:
    bool Finished = false;
};

}  // namespace sv
