/*
 * Joins headquarters unlock records with spawner templates into a table from unit key to required
 * level and rank, then hands it to the window. The table is static, so later mediators reuse it
 * instead of building it again. OnRegister must complete it before Init, which leaves out units it
 * can't find there.
 */
#include "game/ui/lobby/ArmyWindowMediator.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "game/ui/core/ScreenStatics.h"
#include "platform/engine/Debug.h"

namespace sv {

UnitUnlockTable& ArmyWindowMediator::Table() {
    static UnitUnlockTable table;
    // A static initializer runs once, so the clearing callback is registered a single time however
    // often Table is called.
    static const bool reset = ScreenStatics::Register([] { table.clear(); });
    (void)reset;
    return table;
}

bool ArmyWindowMediator::IsUnitType(BuildingType type) {
    switch (type) {
        case BuildingType::TENT:
        case BuildingType::TANK_HANGAR:
        case BuildingType::TENT_2:
        case BuildingType::TENT_3:
        case BuildingType::TENT_4:
            return true;
        default:
            return false;
    }
}

void ArmyWindowMediator::OnRegister() {
    BaseMVCScreenMediator<ArmyWindow>::OnRegister();
    CalculateUnitUnlockRanks();
    view->Init(entityDataModel->GetEntityData(), Table());
}

void ArmyWindowMediator::CalculateUnitUnlockRanks() {
    // Emptiness stands for "not built yet": a build that yields nothing is tried again at the next
    // registration, and a cleared table is refilled.
    if (Table().empty()) {
        AddUnitUnlocks(hqUnlockConfigModel->GetAllRequirements(),
                       entityDataModel->GetAllSpawnerEntities(), Table());
    }
}

// Element i of a record's arrays opens the units of spawn group i + 1: group 0 is never read,
// nor the arrays' last element. The first record naming a unit decides.
void ArmyWindowMediator::AddUnitUnlocks(
    const std::vector<UnlockConfig>& records,
    const std::vector<std::shared_ptr<SpawnerBuildingVo>>& spawners, UnitUnlockTable& table) {
    for (const UnlockConfig& record : records) {
        if (!IsUnitType(record.buildingType)) {
            continue;
        }
        const auto spawner = std::find_if(spawners.begin(), spawners.end(), [&](const auto& s) {
            return s && s->buildingType == record.buildingType;
        });
        if (spawner == spawners.end()) {
            continue;
        }
        const auto& levels = record.buildingLevelsEnabledLevel;
        const auto& ranks = record.buildingLevelsUnlockRank;
        // The two arrays are read with one index, so a record whose lengths differ is dropped
        // whole rather than paired wrongly.
        if (levels.size() != ranks.size()) {
            Debug::LogError(kArrayMismatch + Enum<BuildingType>::ToString(record.buildingType));
            continue;
        }
        const auto& groups = (*spawner)->entitiesToSpawn;
        // With 4 levels and 3 groups, i takes 0 and 1: group 1 gets levels[0] and group 2 gets
        // levels[1]. Writing i + 1 < size rather than i < size - 1 keeps empty arrays from
        // wrapping the unsigned size around.
        for (std::size_t i = 0; i + 1 < levels.size() && i + 1 < groups.size(); ++i) {
            for (const SpawnerUnitData& unit : groups[i + 1].units) {
                // emplace leaves an existing key alone, which is what lets the earlier record win.
                table.emplace(unit.unitKey, UnitUnlockData{levels[i], ranks[i]});
            }
        }
    }
}

}  // namespace sv
