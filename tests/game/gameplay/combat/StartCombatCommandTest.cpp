#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/entities/buildings/MedicTentHqBuildingMono.h"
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
    // Two groups of two: the shipped pair and another pair further up the section.
    const auto shipped = Enemies();
    ASSERT_EQ(shipped.size(), 2u);
    const Vector3 pair = shipped[0]->gameObjectRef->transform()->position();
    AddEnemy(pair + Vector3(0, 0, 10));
    AddEnemy(pair + Vector3(2, 0, 10));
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

// A lone enemy standing apart (the last one a strike left, a patrolling boss) is fought too:
// left out of every group, the fight would never end and the section could not be won.
TEST_F(StartCombatCommandTest, ALoneEnemyFarFromTheOthersIsFoughtToTheEnd) {
    const auto shipped = Enemies();
    ASSERT_EQ(shipped.size(), 2u);
    const Vector3 pair = shipped[0]->gameObjectRef->transform()->position();
    AddEnemy(pair + Vector3(0, 0, 12));
    Recluster();
    for (int i = 0; i < 6; ++i) {
        AddStacked(BuildingType::SOLIDER_STACK);
    }
    RunFor(1.5f);
    Record();
    Charge();
    ASSERT_TRUE(RunUntil([this] { return log.done > 0; }, 120.0f)) << "the fight never ended";
    EXPECT_TRUE(log.won);
    EXPECT_EQ(LevelData().killedEnemyUnitCount, 3);
    EXPECT_EQ(log.engaged.size(), 2u) << "the pair, then the lone one";
    EXPECT_EQ(Status(), GameStatus::ON_IDLE);
}

}  // namespace
}  // namespace sv::test

namespace sv::test {
namespace {

class StartCombatCommandStartTest : public StartCombatCommandTest {};

TEST_F(StartCombatCommandStartTest, AFightWithNothingLeftToFightIsWonAtOnce) {
    LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount;
    AddStacked(BuildingType::SOLIDER_STACK);
    Record();
    Charge();
    Step();
    EXPECT_EQ(log.done, 1);
    EXPECT_TRUE(log.won);
    EXPECT_EQ(log.statistics.deadPlayerUnitCount, 0);
    EXPECT_EQ(log.statistics.deadEnemyUnitCount, 0);
    EXPECT_TRUE(log.statistics.hasWon);
}

// No living army: lost on the first tick and the enemies walk back to where they stood,
// facing the way they guard. A dead tank left in its stack does not hold the fight open.
TEST_F(StartCombatCommandStartTest, WithoutALivingArmyTheFightIsLostAndTheEnemiesWalkBack) {
    const auto tank = AddStacked(BuildingType::TANK_STACK, PoolKey::Tank_1_F);
    tank->unitStatsVo.SetCurrentHealth(0);
    // The shipped pair, brought together so that the clustering finds them.
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    const Vector3 first = enemies[0]->gameObjectRef->transform()->position();
    const std::vector<Vector3> stood{first, first + Vector3(2, 0, 0)};
    enemies[1]->gameObjectRef->transform()->SetPosition(stood[1]);
    Record();
    Charge();
    for (std::size_t i = 0; i < enemies.size(); ++i) {  // they had come forward
        enemies[i]->gameObjectRef->transform()->SetPosition(stood[i] + Vector3(0, 0, -3));
    }
    Step();
    EXPECT_EQ(log.done, 1);
    EXPECT_FALSE(log.won);
    EXPECT_EQ(log.statistics.deadPlayerUnitCount, 0);
    EXPECT_EQ(log.statistics.deadEnemyUnitCount, 0);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const auto* enemy = Component<FootSolider>(enemies[i]);
        EXPECT_EQ(enemy->aiFeatures.destination, stood[i]);
        EXPECT_EQ(enemy->aiFeatures.lookAtUponFinish, Vector3(0, 0, -1));
        EXPECT_TRUE(enemy->isPriorityWaypoint());
        EXPECT_FALSE(enemies[i]->canBeTargeted);
    }
}

TEST_F(StartCombatCommandStartTest, ASecondChargeDuringAFightChangesNothing) {
    AddStacked(BuildingType::SOLIDER_STACK);
    int started = 0;
    Get<GameplaySignals>()->OnCombatStarted.AddListener([&started] { ++started; });
    Charge();
    const GameStatus during = Status();
    Charge();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Status(), during);
    EXPECT_EQ(Enum<GameStatus>::ToNumber(during), 8);
}

// The first soldiers of the stack get the medic tent's free stretchers.
TEST_F(StartCombatCommandStartTest, TheFirstSoldiersGetTheFreeStretchers) {
    struct Case {
        int freeStretchers;
        int soldiers;
        int marked;
    };
    for (const Case& c : {Case{3, 5, 3}, Case{5, 5, 5}, Case{0, 2, 0}}) {
        SCOPED_TRACE(c.freeStretchers);
        store = std::make_shared<MemorySaveStore>();  // a fresh first level each time
        ASSERT_TRUE(Restart());
        const auto tent = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::MEDIC_TENT);
        ASSERT_TRUE(tent && tent->gameObjectRef);
        auto* tentMono = tent->gameObjectRef->GetComponent<MedicTentHqBuildingMono>();
        ASSERT_NE(tentMono, nullptr);
        tentMono->pendingCount = tentMono->availableSlotCount() - c.freeStretchers;
        std::vector<std::shared_ptr<UnitVo>> soldiers;
        for (int i = 0; i < c.soldiers; ++i) {
            soldiers.push_back(AddStacked(BuildingType::SOLIDER_STACK));
        }
        Charge();
        for (int i = 0; i < c.soldiers; ++i) {
            EXPECT_EQ(soldiers[static_cast<std::size_t>(i)]->markedAsInjured, i < c.marked) << i;
        }
        EXPECT_TRUE(Get<IUnitStackModel>()->GetAllUnits().empty()) << "the army left its stacks";
    }
}

}  // namespace
}  // namespace sv::test
