#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/HqBuildingVo.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// The player's rank follows the rank area's level: a new level becomes the rank and the
// player's unit level, and the rank-up runs (its whole chain inside this command).
class SyncPlayerRankWithRankAreaCommand : public MVCCommand<> {
public:
    Inject<HqBuildingVo> building{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
