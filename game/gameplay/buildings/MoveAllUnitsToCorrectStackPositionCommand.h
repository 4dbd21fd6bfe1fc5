#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IUnitStackModel.h"

namespace sv {

// When the level's handlers start, every stacked unit walks to its slot once.
class MoveAllUnitsToCorrectStackPositionCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IUnitStackModel> unitStackModel{this};

    void Execute() override;
};

}  // namespace sv
