#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/utils/InterstitialFlowState.h"

namespace sv {

// Bound in the level's signal rows; it does nothing until its behaviour is built.
class ShowInterstitialCommand : public MVCCommand<> {
public:
    // The interstitials counted so far; kept with the flow's other class-wide state.
    static inline int& s_interstetialCounter = InterstitialFlowState::interstitialCounter;

    void Execute() override {}
};

}  // namespace sv
