#pragma once

#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"

namespace sv {

// Built tents make foot soldiers and the hangar makes tanks while the battlefield is idle and
// enemies are left: one unit a frame at most, the earliest due building first. A full stack
// holds the buildings that feed it; fights do not count towards a building's interval.
class SpawnerBuildingsUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    static bool IsSpawnerType(BuildingType type);
    static bool IsTentType(BuildingType type);

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;

private:
    // Whether the stack holds its capacity; a missing stack counts as full, so its feeders
    // make nothing.
    bool IsFull(const Ref<UnitStackingHqBuildingMono>& stack) const;
    bool IsHeldBack(const SpawnerBuildingVo& spawner, bool soldiersFull, bool tanksFull) const;
    void OnCombatStarted();
    void OnCombatDone(bool won);

    std::vector<Ref<SpawnerHqBuildingMono>> _allSpawnerBuildings;
    Ref<UnitStackingHqBuildingMono> _soliderStackHqBuilding;
    Ref<UnitStackingHqBuildingMono> _tankStackHqBuilding;
    float _lastCombatTimeDifference = 0.0f;
};

}  // namespace sv
