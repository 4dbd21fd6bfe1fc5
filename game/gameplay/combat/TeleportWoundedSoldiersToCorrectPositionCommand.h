#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// Lays every wounded soldier back on his stretcher of the medic tent, in list order; a
// soldier gone from the battlefield keeps his stretcher empty.
class TeleportWoundedSoldiersToCorrectPositionCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace sv
