/*
 * Turns a scenario's placements into pools, unit records and empty stacks. CheckTemplates() runs
 * when the file is loaded, and its fatal problems keep a scenario from being played, so
 * PlaceUnits() can expect each key to have a template of the right team. The other three run in
 * Launch(): pools first, then units, then stacks.
 */
#include "app/scenarios/SkirmishDeployment.h"

#include <set>
#include <string>
#include <utility>

#include "framework/pool/IObjectPoolModel.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/data/ext/UnitVoExt.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/RuntimeLevelDataVo.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

namespace {

// Null both when the key has no data and when its data is not a unit, so CheckTemplates() reports
// the two cases alike.
std::shared_ptr<UnitVo> TemplateOf(IEntityDataModel& entityData, PoolKey key) {
    return std::dynamic_pointer_cast<UnitVo>(entityData.GetDataFor(key));
}

// Weapons are pooled under the name of their type, bullets under "Bullet_...".
bool IsWeaponOrBullet(PoolKey key) {
    const std::string_view name = Enum<PoolKey>::Name(key);
    return Enum<WeaponType>::Parse(name).has_value() || name.starts_with("Bullet_");
}

}  // namespace

void SkirmishDeployment::CheckTemplates(const SkirmishScenario& scenario,
                                        IEntityDataModel& entityData, FileProblems& problems) {
    for (std::size_t i = 0; i < scenario.teams.size(); ++i) {
        const SkirmishTeam& side = scenario.teams[i];
        for (std::size_t p = 0; p < side.placements.size(); ++p) {
            const PoolKey key = side.placements[p].enemyPoolKey;
            // Points at the faulty entry by its zero-based position: the first placement of the
            // second team reads "teams[1].placements[0].enemyPoolKey".
            const std::string at = "teams[" + std::to_string(i) + "].placements[" +
                                   std::to_string(p) + "].enemyPoolKey";
            const auto unit = TemplateOf(entityData, key);
            if (unit == nullptr) {
                problems.Fatal(at, "no unit template for " + Enum<PoolKey>::ToString(key));
            } else if (unit->team != side.team) {
                problems.Fatal(at, Enum<PoolKey>::ToString(key) + " fights for team " +
                                       std::to_string(unit->team) + ", not " +
                                       std::to_string(side.team));
            }
        }
    }
}

void SkirmishDeployment::FillPools(const SkirmishScenario& scenario, const RD_PoolHelper& table,
                                   IObjectPoolModel& pools) {
    // A set, because many placements may share a key and one pool serves them all. Its size comes
    // from the table row's Count, not from the number of placements.
    std::set<PoolKey> units;
    for (const SkirmishTeam& side : scenario.teams) {
        for (const EnemyPlacement& placement : side.placements) {
            units.insert(placement.enemyPoolKey);
        }
    }
    for (const PoolHelperVo& row : table.List) {
        const std::string key(Enum<PoolKey>::Name(row.Key));
        // A key that already has a pool is left alone, so a repeated row does not pool it twice.
        if ((units.contains(row.Key) || IsWeaponOrBullet(row.Key)) && !pools.Has(key)) {
            pools.Pool(key, row.Prefab.get(), row.Count);
        }
    }
}

void SkirmishDeployment::PlaceUnits(const SkirmishScenario& scenario, IEntityDataModel& entityData,
                                    IRuntimeUnitModel& unitModel, IRandom& random,
                                    RuntimeLevelDataVo& levelData) {
    // The counts start from zero for this battle, since the loop below only adds to them.
    levelData.killedEnemyUnitCount = 0;
    levelData.enemyUnitCount = 0;
    for (const SkirmishTeam& side : scenario.teams) {
        for (const EnemyPlacement& placement : side.placements) {
            // Cloning takes the random stream, so the file order of the placements is part of what
            // makes a seed repeatable.
            auto unit = EntityVoExt::CloneNewInstance(TemplateOf(entityData, placement.enemyPoolKey),
                                                      random);
            if (unit == nullptr) {
                continue;  // reported by CheckTemplates
            }
            // The placement has to be written into the record before AddUnit() announces it,
            // because the unit is spawned from what the record says at that moment.
            UnitVoExt::ApplyPlacementData(*unit, placement);
            unitModel.AddUnit(unit);
            // Six enemy placements of which one is not a combat unit give a count of 5; friendly
            // units never add to it.
            if (unit->team != SkirmishScenario::kFriendlyTeam && unit->isCombatUnit) {
                ++levelData.enemyUnitCount;
            }
        }
    }
}

void SkirmishDeployment::BuildStacks(IRuntimeHqModel& hqModel) {
    // The ids are fixed texts, so naming the stacks takes no draw from the battle's random stream.
    for (const auto& [type, id] : {std::pair{BuildingType::SOLIDER_STACK, "SkirmishSoldierStack"},
                                   std::pair{BuildingType::TANK_STACK, "SkirmishTankStack"}}) {
        auto building = std::make_shared<HqBuildingVo>();
        building->id = id;
        building->buildingType = type;
        hqModel.AddBuilding(building);
    }
}

}  // namespace sv
