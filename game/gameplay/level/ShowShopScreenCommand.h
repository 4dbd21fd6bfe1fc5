#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

// The settings screen's shop button opens the shop.
class ShowShopScreenCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override { ScreenSignalsExt::Open(*screenSignals, GameScreens::Shop); }
};

}  // namespace sv
