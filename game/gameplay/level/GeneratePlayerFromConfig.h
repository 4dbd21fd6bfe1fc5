#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// The player's soldier, at his rank, just behind the rank area; a level that has him already
// keeps him.
class GeneratePlayerFromConfig : public MVCCommand<> {
public:
    static constexpr Vector3 kOffsetFromRankArea{0.0f, 0.5f, -2.0f};

    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<EntityIdSource> entityIds{this};

    void Execute() override;
};

}  // namespace sv
