#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "platform/engine/Ref.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// A due spawner makes one unit of its level's chosen kind: a fresh copy of the template at
// the building's pose, placed by the spawned-unit chain, then given the level and weapon the
// spawner's choice overrides (boosts come only with a weapon override).
class SpawnUnitFromSpawnerBuildingCommand : public MVCCommand<> {
public:
    Inject<Ref<SpawnerHqBuildingMono>> spawner{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<EntityIdSource> entityIds{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;

private:
    std::shared_ptr<UnitVo> NewUnit(const SpawnerUnitData& data) const;
    static void ApplyOverrides(const SpawnerHqBuildingMono& view, const SpawnerUnitData& data,
                               UnitVo& unit);
};

}  // namespace sv
