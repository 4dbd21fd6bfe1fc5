/*
 * Checks the shipped level data without fighting. For each level it looks up the unit behind every
 * enemy placement, gathers the fighters of each section as points on the ground, and clusters them
 * with the same constants the enemy cluster manager exposes for levels. A fighter labelled as
 * noise fails the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "platform/engine/Resources.h"
#include "platform/spatial/Dbscan.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {
namespace {

using ShippedCombatDataTest = LevelHarness;

// A fight engages clusters only: an enemy the clustering leaves out is never attacked, and
// its section can never be won. A flag is an enemy unit that is no fighter and stands still.
TEST_F(ShippedCombatDataTest, EverySectionsFightersFormClustersAndFlagsAreStaticEnemies) {
    ASSERT_TRUE(StartLevel());
    const auto config = Get<ILevelConfigDataModel>();
    const auto entities = Get<IEntityDataModel>();
    std::ifstream file(Resources::assetsRoot() / "Data/Config/CD_LevelConfigData.json");
    // The raw file only supplies the number of levels; the setups come from the config model. A
    // missing "levels" key gives a null value of size 0, which the next check catches.
    const nlohmann::json levels = nlohmann::json::parse(file, nullptr, false)["levels"];
    ASSERT_GT(levels.size(), 0u);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const LevelSetupVo& setup = config->GetLevelSetup(static_cast<std::int32_t>(level));
        // Points are kept apart by section, so a fighter cannot count as clustered thanks to a
        // neighbour who belongs to another section.
        std::map<std::int32_t, std::vector<Vector2>> fightersBySection;
        for (const EnemyPlacement& placement : setup.enemyPlacements) {
            const auto unit = std::dynamic_pointer_cast<UnitVo>(
                entities->GetDataFor(placement.enemyPoolKey));
            // The cast gives null for a missing entry and for one that is no unit; the test must
            // stop then, because the lines below dereference it.
            ASSERT_NE(unit, nullptr) << Enum<PoolKey>::ToString(placement.enemyPoolKey);
            if (placement.enemyPoolKey == PoolKey::Flag_Enemy_1) {
                EXPECT_EQ(unit->unitType, UnitType::STATIC);
                EXPECT_EQ(unit->team, 1);
                EXPECT_FALSE(unit->isCombatUnit);
            }
            if (unit->isCombatUnit && unit->shouldBeConsideredInCluster) {
                const Vector3 at = placement.localPosition.ToVector3();
                // Height is dropped and the world z goes into y: a fighter at (3, 1, 8) becomes
                // the point (3, 8), which is also how a failure prints him.
                fightersBySection[placement.sectionIndex].push_back({at.x, at.z});
            }
        }
        for (const auto& [section, points] : fightersBySection) {
            SCOPED_TRACE("level " + std::to_string(level) + ", section " + std::to_string(section));
            const auto found = Dbscan::Run(points, EnemyClusterManagerView::kLevelEpsilon,
                                           EnemyClusterManagerView::kLevelMinPoints);
            for (std::size_t i = 0; i < points.size(); ++i) {
                // Labels run parallel to the points, so index i names the same fighter in both.
                // EXPECT lets one run list every stray fighter.
                EXPECT_NE(found.labels[i], Dbscan::kNoise)
                    << "(" << points[i].x << ", " << points[i].y << ") is in no cluster";
            }
        }
    }
}

}  // namespace
}  // namespace sv::test
