/*
 * Collects the views of the spawner buildings and of the two stacks once, at the start, then
 * checks on each update which building is due. The first due building in the collected order
 * spawns and ends that update's pass. Progress lives in each building's lastSpawnTime, which the
 * combat handlers move forward by the length of a fight.
 */
#include "game/gameplay/buildings/SpawnerBuildingsUpdaterCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/UnitStackBuildingExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace sv {

namespace {

// Gives an empty Ref when the building or its view is missing, which IsFull then reports as full.
Ref<UnitStackingHqBuildingMono> StackView(const IRuntimeHqModel& hq, BuildingType type) {
    UnitStackingHqBuildingMono* view = nullptr;
    BuildingVoExt::TryToGetGameObjectRefComponent(hq.GetBuildingByType(type).get(), view);
    return Ref<UnitStackingHqBuildingMono>(view);
}

}  // namespace

bool SpawnerBuildingsUpdaterCommand::IsTentType(BuildingType type) {
    return type == BuildingType::TENT || type == BuildingType::TENT_2 ||
           type == BuildingType::TENT_3 || type == BuildingType::TENT_4;
}

bool SpawnerBuildingsUpdaterCommand::IsSpawnerType(BuildingType type) {
    return IsTentType(type) || type == BuildingType::TANK_HANGAR;
}

void SpawnerBuildingsUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    for (const auto& building : runtimeHqModel->AllHqBuildings()) {
        SpawnerHqBuildingMono* view = nullptr;
        if (building && IsSpawnerType(building->buildingType) &&
            BuildingVoExt::TryToGetGameObjectRefComponent(building.get(), view)) {
            // The order of this list decides which building goes first when several are due.
            _allSpawnerBuildings.emplace_back(view);
        }
    }
    _soliderStackHqBuilding = StackView(*runtimeHqModel, BuildingType::SOLIDER_STACK);
    _tankStackHqBuilding = StackView(*runtimeHqModel, BuildingType::TANK_STACK);
    if (!_soliderStackHqBuilding || !_tankStackHqBuilding) {
        Debug::LogError("SpawnerBuildingsUpdaterCommand: a unit stack is missing, its buildings "
                        "make nothing");
    }
    gameplaySignals->OnCombatStarted.AddListener(this,
                                                 &SpawnerBuildingsUpdaterCommand::OnCombatStarted);
    gameplaySignals->OnCombatDone.AddListener(this, &SpawnerBuildingsUpdaterCommand::OnCombatDone);
}

void SpawnerBuildingsUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    gameplaySignals->OnCombatStarted.RemoveListener(
        this, &SpawnerBuildingsUpdaterCommand::OnCombatStarted);
    gameplaySignals->OnCombatDone.RemoveListener(this,
                                                 &SpawnerBuildingsUpdaterCommand::OnCombatDone);
}

bool SpawnerBuildingsUpdaterCommand::IsFull(const Ref<UnitStackingHqBuildingMono>& stack) const {
    const auto& vo = stack ? stack->unitStackBuildingVo() : nullptr;
    if (vo == nullptr) {
        return true;
    }
    const auto* units = unitStackModel->GetAllUnitsIn(vo->id);
    // Full from the maximum upwards: with room for 10, 9 units leave the stack open and 10 close
    // it. A stack the model has no list for counts as open.
    return units != nullptr &&
           static_cast<std::int32_t>(units->size()) >= UnitStackBuildingExt::GetMaxUnitCount(vo.get());
}

bool SpawnerBuildingsUpdaterCommand::IsHeldBack(const SpawnerBuildingVo& spawner, bool soldiersFull,
                                                bool tanksFull) const {
    // Level 0 is an unbuilt building. A built hangar waits on the tank stack, and the other
    // spawners on the soldier stack.
    if (spawner.buildingStatsVo.buildingLevel == 0) {
        return true;
    }
    return spawner.buildingType == BuildingType::TANK_HANGAR ? tanksFull : soldiersFull;
}

void SpawnerBuildingsUpdaterCommand::OnUpdate() {
    const auto status = gameModel->Status();
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    if (!status || !status->CanSave() || !level || level->allEnemyUnitsAreDead()) {
        return;
    }
    const float now = Time::time();
    // Measured once per update, which is enough because the loop returns right after a spawn,
    // before the counts could go stale.
    const bool soldiersFull = IsFull(_soliderStackHqBuilding);
    const bool tanksFull = IsFull(_tankStackHqBuilding);
    for (const Ref<SpawnerHqBuildingMono>& spawner : _allSpawnerBuildings) {
        if (!spawner) {
            return;
        }
        const auto& vo = spawner->spawnerBuildingVo();
        if (vo == nullptr || IsHeldBack(*vo, soldiersFull, tanksFull)) {
            continue;
        }
        // The comparison is strict: with an interval of 5 s and a last spawn at 10, nothing
        // happens at 15.0 and the spawn comes on the next later update.
        if (now - vo->lastSpawnTime > spawner->GetSpawnInterval()) {
            // Stamped before the dispatch, so the building is not due again on the next update and
            // the next due one gets its turn.
            vo->lastSpawnTime = now;
            gameplaySignals->SpawnerBuildingSpawn.Dispatch(spawner);
            // The dispatch may destroy the view, so the Ref is tested again before use.
            if (spawner) {
                spawner->UpdateVisuals();
            }
            return;
        }
        spawner->UpdateVisuals();
    }
}

// The field has two meanings: the start time while a fight runs, and the fight's length once
// OnCombatDone has run.
void SpawnerBuildingsUpdaterCommand::OnCombatStarted() { _lastCombatTimeDifference = Time::time(); }

// Each building resumes with the progress it had when the fight began.
void SpawnerBuildingsUpdaterCommand::OnCombatDone(bool /*won*/) {
    // Relies on a matching OnCombatStarted before it. With a last spawn at 8 and a fight from 10
    // to 25, the length is 15 and the last spawn moves to 23, so the building again has 2 s of
    // progress.
    _lastCombatTimeDifference = Time::time() - _lastCombatTimeDifference;
    for (const Ref<SpawnerHqBuildingMono>& spawner : _allSpawnerBuildings) {
        if (spawner && spawner->spawnerBuildingVo()) {
            spawner->spawnerBuildingVo()->lastSpawnTime += _lastCombatTimeDifference;
        }
    }
}

}  // namespace sv
