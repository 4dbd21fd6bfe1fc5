#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// The exchange post shows, past the first level, only while the player holds exactly the
// rank his level needs to be finished.
class UpdateExchangeBuildingVisibilityCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
