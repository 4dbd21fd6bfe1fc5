/*
 * Drives a unit-producing building: the chosen unit, the time between spawns and the visuals of
 * its level. UpdateUnitData stores the pick in the record and collects its spawn-interval boosts.
 * GetSpawnInterval subtracts those boosts from the base time of the level, and UpdateVisuals
 * divides the time since the last spawn by the result. The boosts pile up across picks until
 * ClearUpgrades or OnGetFromPool empties the list.
 */
#include "game/entities/buildings/SpawnerHqBuildingMono.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/entities/animation/EffectScripts.h"
#include "game/entities/buildings/BaseBuildingVisuals.h"
#include "game/entities/units/CombatUnit.h"
#include "platform/engine/Time.h"
#include "platform/sdk/IPublisherAnalyticsSdk.h"
#include "platform/sdk/Sdk.h"

namespace sv {

namespace {

// Soon enough that a spawner just upgraded produces its next unit at once.
constexpr float kSpawnAtOnceTime = -100.0f;

// An index outside the list and an unset link both give null, so callers have one case to test.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)].get()
               : nullptr;
}

}  // namespace

// The active boosts and the chosen unit's data are left out, so a copy starts without the picks
// made on the original.
SpawnerHqBuildingMono::SpawnerHqBuildingMono(const SpawnerHqBuildingMono& other)
    : HqBuildingKind(other),
      entityDataModel(other.entityDataModel),
      spawnProgressRenderers(other.spawnProgressRenderers),
      spawnPos(other.spawnPos),
      baseBuildingVisuals(other.baseBuildingVisuals) {}

SpawnerHqBuildingMono::~SpawnerHqBuildingMono() = default;

int SpawnerHqBuildingMono::level() const {
    const auto& vo = spawnerBuildingVo();
    return vo != nullptr ? vo->buildingStatsVo.buildingLevel : 0;
}

bool SpawnerHqBuildingMono::HasUgradeSelection() const {
    const auto& vo = spawnerBuildingVo();
    const int at = level();
    if (vo == nullptr || at < 0 || static_cast<std::size_t>(at) >= vo->entitiesToSpawn.size()) {
        return false;
    }
    // The level is the index into the list, and there is a choice only when its entry offers at
    // least two units.
    return vo->entitiesToSpawn[static_cast<std::size_t>(at)].units.size() > 1;
}

void SpawnerHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    if (const auto& vo = spawnerBuildingVo()) {
        vo->lastSpawnTime = kSpawnAtOnceTime;
    }
}

void SpawnerHqBuildingMono::UpdateUnitData(int selectedUnit) {
    const auto& vo = spawnerBuildingVo();
    if (vo == nullptr) {
        return;
    }
    vo->buildingStatsVo.selectionID = selectedUnit;
    const SpawnerUnitData* data = vo->GetSpawnerData(level(), selectedUnit);
    // A pick without data falls back to a default value, so the previous unit's data does not
    // linger.
    unitToSpawnData = data != nullptr ? *data : SpawnerUnitData{};
    for (const UnitBoost& boost : unitToSpawnData.unitBoost) {
        if (boost.boostType == TroopBoostType::SPAWN_INTERVAL) {
            // Boosts are appended, so each call counts: picks with interval boosts of 0.2 and 0.3
            // reduce the interval by 0.5 in total.
            activeUnitBoostList.push_back(boost);
        }
    }
    Sdk::analytics().SkillUpgraded(
        {fmt::format("Unit {0}", selectedUnit), "Upgrade Unit", level(), level()});
    SetBuildingWeaponVisuals(selectedUnit);
}

void SpawnerHqBuildingMono::ApplyBoostsToUnit(CombatUnit& unit) const {
    unit.SetBoosts(activeUnitBoostList);
    unit.ApplyBoosts();
}

float SpawnerHqBuildingMono::GetSpawnTimeReduction() const {
    float reduction = 0.0f;
    for (const UnitBoost& boost : activeUnitBoostList) {
        if (boost.boostType == TroopBoostType::SPAWN_INTERVAL) {
            reduction += boost.boostValue;
        }
    }
    return reduction;
}

float SpawnerHqBuildingMono::GetSpawnInterval() const {
    const auto& vo = spawnerBuildingVo();
    const float base =
        vo != nullptr ? vo->GetSpawnIntervalLevel(level(), vo->buildingStatsVo.selectionID) : 0.0f;
    // A base of 2 with reductions of 2.5 would give -0.5 and becomes 0.1 instead. The floor also
    // keeps the division in UpdateVisuals away from zero.
    return std::max(kMinSpawnInterval, base - GetSpawnTimeReduction());
}

void SpawnerHqBuildingMono::UpdateVisuals() {
    const auto& vo = spawnerBuildingVo();
    if (vo == nullptr || level() == 0) {
        return;
    }
    if (RectangleProgress* bar = At(spawnProgressRenderers, level())) {
        // The ratio is not limited here: 3 seconds after a spawn with an interval of 2 it is 1.5.
        bar->Fill((Time::time() - vo->lastSpawnTime) / GetSpawnInterval());
    }
    SetBuildingWeaponVisuals(vo->buildingStatsVo.selectionID);
}

void SpawnerHqBuildingMono::SetBuildingWeaponVisuals(int ID) {
    if (ID < 0 || static_cast<std::size_t>(ID) >= baseBuildingVisuals.size()) {
        return;
    }
    if (BaseBuildingVisuals* visuals = At(baseBuildingVisuals, level())) {
        visuals->ApplyWeaponMaterial(ID);
    }
}

}  // namespace sv
