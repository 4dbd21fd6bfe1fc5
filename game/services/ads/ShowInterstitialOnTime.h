#pragma once

#include "game/services/ads/ShowInterstitialCommand.h"

namespace sv {

// The quick break the timed check asked for: the same break, finishing the check's request.
class ShowInterstitialOnTime : public ShowInterstitialCommand {
public:
    Inject<InterstitialRequest> interstitialRequest{this};

    void Execute() override {
        request = interstitialRequest.get();
        ShowInterstitialCommand::Execute();
    }
};

}  // namespace sv
