#pragma once

#include <memory>
#include <vector>

#include "game/data/models/IEntityDataModel.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/SpawnerUnitData.h"
#include "game/data/vo/UnitBoost.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"

namespace sv {

class BaseBuildingVisuals;
class CombatUnit;
class RectangleProgress;

// A headquarters tent or hangar that produces units: the spawn-progress bar of its level,
// the weapon icon of the chosen unit, and the boosts of the choices made here.
class SpawnerHqBuildingMono : public HqBuildingKind<SpawnerBuildingVo> {
public:
    // However many reductions are chosen, a spawner never produces faster than this.
    static constexpr float kMinSpawnInterval = 0.1f;

    SpawnerHqBuildingMono() = default;
    SpawnerHqBuildingMono(const SpawnerHqBuildingMono& other);
    ~SpawnerHqBuildingMono() override;

    std::shared_ptr<IEntityDataModel> entityDataModel;
    // Entry L is the bar shown at building level L; level 0 shows none.
    std::vector<Ref<RectangleProgress>> spawnProgressRenderers;
    Ref<Transform> spawnPos;
    std::vector<UnitBoost> activeUnitBoostList;
    // Entry L sits on the root of level L.
    std::vector<Ref<BaseBuildingVisuals>> baseBuildingVisuals;
    SpawnerUnitData unitToSpawnData;

    const std::shared_ptr<SpawnerBuildingVo>& spawnerBuildingVo() const { return typedVo(); }

    bool HasUgradeSelection() const override;
    void ClearUpgrades() override { activeUnitBoostList.clear(); }
    void OnUnitVoUpdated() override;
    void OnGetFromPool() override { activeUnitBoostList.clear(); }

    // The player's pick in the upgrade window: its spawn-interval boosts add to the earlier
    // ones until the next ClearUpgrades.
    void UpdateUnitData(int selectedUnit);
    std::vector<UnitBoost> GetActiveUnitBoosts() const { return activeUnitBoostList; }
    void ApplyBoostsToUnit(CombatUnit& unit) const;
    float GetSpawnTimeReduction() const;
    // Seconds between two units, never below kMinSpawnInterval.
    float GetSpawnInterval() const;
    // The spawn-progress bar and weapon icon; every frame, from the spawner updater.
    void UpdateVisuals();
    void SetBuildingWeaponVisuals(int ID);

private:
    int level() const;
};

}  // namespace sv
