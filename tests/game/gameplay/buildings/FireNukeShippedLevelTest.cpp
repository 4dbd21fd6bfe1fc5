#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/gameplay/buildings/BuildingPanCommand.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

using FireNukeShippedLevelTest = StrikeLevel;

// The second level as shipped: the first tent brings the silo, the army charges, and the
// nuke-ready button's nuke falls on the fight the army then wins.
TEST_F(FireNukeShippedLevelTest, TheSilosNukeFallsOnAFightThatIsThenWon) {
    ASSERT_TRUE(StartAt(1));
    RaiseFirstTent();
    ASSERT_EQ(LevelOf(BuildingType::NUKE_BUILDING), 1);
    RunFor(BuildingPanCommand::kPanSeconds + 0.5f);  // the granted silo's pan holds the control
    ASSERT_TRUE(StandAtTheChargeWithAnArmy());

    bool won = false;
    Get<GameplaySignals>()->OnCombatDone.AddListener([&won](bool hasWon) { won = hasWon; });
    const std::size_t enemiesBefore = Enemies().size();
    Get<GameplaySignals>()->StartCombat.Dispatch();  // the charge button's press
    RunFor(0.5f);
    ASSERT_TRUE(CombatStatus::Has(*Get<IGameModel>(), GameStatus::ON_COMBAT));
    events.clear();
    Get<GameplaySignals>()->OnNukeUIReadyClick.Dispatch();  // the nuke-ready button's press
    ASSERT_TRUE(RunUntil([this] { return Count("control on") == 1; }, 10.0f));
    EXPECT_EQ(Count("exploded"), 1u);
    std::size_t deadByNuke = 0;
    for (const auto& enemy : Enemies()) {
        deadByNuke += enemy->unitStatsVo.isDead() ? 1 : 0;
    }
    EXPECT_GT(deadByNuke + (enemiesBefore - Enemies().size()), 0u) << "the nuke killed";
    ASSERT_TRUE(RunUntil([&won] { return won; }, 90.0f));
    EXPECT_TRUE(LevelData().allEnemyUnitsAreDead());
}

}  // namespace
}  // namespace sv::test
