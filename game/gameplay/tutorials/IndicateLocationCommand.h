#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/vo/IndicateLocationArgs.h"

namespace sv {

// Opens the location indicator with the request, the player's soldier standing in for a
// missing `from` when asked; a clearing request only closes it.
class IndicateLocationCommand : public MVCCommand<> {
public:
    Inject<IndicateLocationArgs> args{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace sv
