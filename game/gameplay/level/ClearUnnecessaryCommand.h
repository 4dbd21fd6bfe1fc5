#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeBuildingModel.h"

namespace sv {

// Drop pods already opened are gone from a started level; unopened ones stay.
class ClearUnnecessaryCommand : public MVCCommand<> {
public:
    Inject<IRuntimeBuildingModel> buildingModel{this};

    void Execute() override;
};

}  // namespace sv
