/*
 * Checks that the shipped building, unit and rank data hold what army production reads, without
 * waiting for a unit to be made. The fixture loads the first level, and the test walks its runtime
 * buildings and looks their units and ranks up in the data models. Gaps in the data thus show up
 * here under the building's name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRankDataModel.h"
#include "game/gameplay/buildings/SpawnerBuildingsUpdaterCommand.h"
#include "tests/game/gameplay/buildings/ProductionLevel.h"

namespace sv::test {
namespace {

using SpawnerBuildingsShippedDataTest = ProductionLevel;

// What the army's rules need of the shipped data.
TEST_F(SpawnerBuildingsShippedDataTest, TheArmysBuildingsAndRanksAreComplete) {
    EXPECT_GT(Stack(BuildingType::SOLIDER_STACK)->maxUnitCountLevels.at(0), 0)
        << "the first soldier stack holds someone";

    bool aChoice = false;
    for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
        if (!SpawnerBuildingsUpdaterCommand::IsSpawnerType(building->buildingType)) {
            continue;
        }
        SCOPED_TRACE(building->name);
        const auto& spawner = dynamic_cast<const SpawnerBuildingVo&>(*building);
        // The groups are looked up by building level, so a missing one would leave that level
        // without units to make.
        ASSERT_EQ(spawner.entitiesToSpawn.size(),
                  static_cast<std::size_t>(spawner.buildingStatsVo.buildingMaxLevel));
        for (const SpawnerUnitDataGroup& level : spawner.entitiesToSpawn) {
            ASSERT_FALSE(level.units.empty());
            aChoice = aChoice || level.units.size() > 1;
            for (const SpawnerUnitData& unit : level.units) {
                // The cast gives null both for a key without data and for data of another kind
                // than a unit.
                EXPECT_NE(std::dynamic_pointer_cast<UnitVo>(
                              Get<IEntityDataModel>()->GetDataFor(unit.unitKey)),
                          nullptr)
                    << Enum<PoolKey>::ToString(unit.unitKey);
                // An interval of zero would make the building due again on each frame.
                EXPECT_GT(unit.spawnInterval, 0.0f);
            }
        }
    }
    EXPECT_TRUE(aChoice) << "some tent level offers the upgrade window a choice";

    // A rank past the data would repeat the last title.
    const std::int32_t ranks =
        Building(BuildingType::RANK_AREA)->buildingStatsVo.buildingMaxLevel;
    // A set drops duplicates, so its size equals the number of ranks only when each title is
    // different.
    std::set<std::string> titles;
    for (std::int32_t rank = 0; rank < ranks; ++rank) {
        EXPECT_NE(Get<IRankDataModel>()->GetRankTexture(rank), nullptr);
        titles.insert(Get<IRankDataModel>()->GetRankName(rank));
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(ranks));
}

}  // namespace
}  // namespace sv::test
