/*
 * Declares a command that is handed a building and holds the models, signals and id source needed
 * to add a unit for it.
 */
#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// The medic tent's first upgrade brings its stretcher team, once.
class SpawnLifeSaverUnitsCommand : public MVCCommand<> {
public:
    // The building this run is about; Execute filters by type and level, so other buildings may be
    // passed in too.
    Inject<HqBuildingVo> updatedBuilding{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<EntityIdSource> entityIds{this};

    void Execute() override;
};

}  // namespace sv
