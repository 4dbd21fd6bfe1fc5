#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// The charge area shows the name of the level in play.
class SetLevelNameForChargeAreaCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
