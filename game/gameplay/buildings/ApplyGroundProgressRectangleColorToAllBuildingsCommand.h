#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Tints every headquarters building's ground progress rectangles with the level's colour:
// the fill's end colour of a filled one, the plain colour of the others.
class ApplyGroundProgressRectangleColorToAllBuildingsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
