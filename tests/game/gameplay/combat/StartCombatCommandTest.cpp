#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/entities/units/FootSolider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {
namespace {

bool FriendliesPassThrough(const char* layer) {
    const int index = LayerMask::NameToLayer(layer);
    return Physics::GetIgnoreLayerCollision(index, index);
}

// What the fight tells the rest of the level, in order.
struct FightLog {
    std::vector<std::int32_t> statuses;
    // Whether friendly soldiers pass through each other after each write: a listener runs
    // before the bound command, so each write notes the state the previous one left.
    std::vector<bool> friendlyIgnoredAfter;
    std::vector<std::int32_t> engaged;  // cluster ids
    std::vector<Vector3> engagedCentres;
    std::vector<int> stopsBefore;       // stopped-attacking ticks before each engagement
    int stops = 0;
    int done = 0;
    bool won = false;
    CombatStatisticsArgs statistics;
    int statisticsAfterDone = -1;
};

class StartCombatCommandTest : public CombatLevel {
protected:
    void Record() {
        Get<ModelSignals>()->OnGameStatusChanged.AddListener([this](GameStatus status) {
            if (!log.statuses.empty()) {
                log.friendlyIgnoredAfter.push_back(FriendliesPassThrough("Friendly"));
            }
            log.statuses.push_back(Enum<GameStatus>::ToNumber(status));
        });
        const auto gameplay = Get<GameplaySignals>();
        gameplay->OnPlayerUnitsStartedAttacking.AddListener([this](const UnitClusterVo& cluster) {
            log.engaged.push_back(cluster.clusterId);
            log.engagedCentres.push_back(cluster.clusterCenter);
            log.stopsBefore.push_back(log.stops);
            log.stops = 0;
        });
        gameplay->OnPlayerUnitsStoppedAttacking.AddListener([this] { ++log.stops; });
        gameplay->OnCombatDone.AddListener([this](bool won) {
            ++log.done;
            log.won = won;
        });
        gameplay->OnCombatFinishStatistics.AddListener([this](const CombatStatisticsArgs& args) {
            log.statistics = args;
            log.statisticsAfterDone = log.done;
        });
    }
    void Charge() { Get<GameplaySignals>()->StartCombat.Dispatch(); }

    FightLog log;
};

// The heart of the game: the soldiers' own aim and shots do the killing.
TEST_F(StartCombatCommandTest, TheArmyBeatsTwoClustersNearestFirstThroughTheRealManagers) {
    // Two groups of two: the shipped pair, each with a comrade at its side.
    const auto shipped = Enemies();
    ASSERT_EQ(shipped.size(), 2u);
    for (const auto& enemy : shipped) {
        AddEnemy(enemy->gameObjectRef->transform()->position() + Vector3(1.5f, 0, 0));
    }
    Recluster();
    for (int i = 0; i < 6; ++i) {
        AddStacked(BuildingType::SOLIDER_STACK);
    }
    RunFor(1.5f);  // the idle realignment readies them
    Record();
    Charge();
    ASSERT_TRUE(RunUntil([this] { return log.done > 0; }, 90.0f)) << "the fight never ended";

    EXPECT_TRUE(log.won);
    EXPECT_EQ(log.statistics.deadEnemyUnitCount, 4);
    EXPECT_TRUE(log.statistics.hasWon);
    EXPECT_EQ(log.statisticsAfterDone, 1);
    EXPECT_EQ(LevelData().killedEnemyUnitCount, 4);
    for (const auto& enemy : Enemies()) {
        EXPECT_TRUE(enemy->unitStatsVo.isDead());
    }
    ASSERT_EQ(log.engaged.size(), 2u) << "one attack order per cluster";
    EXPECT_NE(log.engaged[0], log.engaged[1]);
    const Vector3 army = Get<IRuntimeHqModel>()
                             ->GetBuildingByType(BuildingType::SOLIDER_STACK)
                             ->gameObjectRef->transform()
                             ->position();
    EXPECT_LT(Vector3::Distance(army, log.engagedCentres[0]),
              Vector3::Distance(army, log.engagedCentres[1]))
        << "the nearer cluster first";
    EXPECT_GE(log.stopsBefore[1], 1) << "a tick without a target between two clusters";

    // 4 → 12 → 8 → (the fight) → 0 → 4 → 4, the friendly rule following each write.
    ASSERT_GE(log.statuses.size(), 5u);
    EXPECT_EQ(log.statuses[0], 12);
    EXPECT_EQ(log.statuses[1], 8);
    const std::vector<std::int32_t> end(log.statuses.end() - 3, log.statuses.end());
    EXPECT_EQ(end, (std::vector<std::int32_t>{0, 4, 4}));
    log.friendlyIgnoredAfter.push_back(FriendliesPassThrough("Friendly"));
    EXPECT_FALSE(log.friendlyIgnoredAfter[0]) << "12 collides";
    EXPECT_FALSE(log.friendlyIgnoredAfter[1]) << "8 collides";
    const auto n = log.friendlyIgnoredAfter.size();
    EXPECT_FALSE(log.friendlyIgnoredAfter[n - 3]) << "0 changes nothing";
    EXPECT_TRUE(log.friendlyIgnoredAfter[n - 2]) << "4 passes through";
    EXPECT_TRUE(FriendliesPassThrough("FriendlyTank")) << "off again once idle";
    EXPECT_EQ(Status(), GameStatus::ON_IDLE);
    EXPECT_EQ(LevelData().combatCount, 1);
}

}  // namespace
}  // namespace sv::test
