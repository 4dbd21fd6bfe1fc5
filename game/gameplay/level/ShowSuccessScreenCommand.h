#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

// The last section's flag is taken: the level-completed window opens.
class ShowSuccessScreenCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override {
        ScreenSignalsExt::Open(*screenSignals, GameScreens::LevelCompleted);
    }
};

}  // namespace sv
