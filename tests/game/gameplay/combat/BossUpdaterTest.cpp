#include <gtest/gtest.h>

#include "game/entities/units/BossSolider.h"
#include "game/gameplay/combat/BossHealthOverrideCommand.h"
#include "game/gameplay/combat/BossUpdater.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/combat/SetEnemyIdleStateCommand.h"
#include "platform/engine/Time.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {
namespace {

class BossUpdaterTest : public CombatLevel {
protected:
    // The updater pairs still running: each listens for the section's end.
    int RunningPairs() {
        return static_cast<int>(Get<LevelSignals>()->OnSectionComplete.ListenerCount() - baseListeners) / 2;
    }
    // A boss joins the first section, and a new pair of boss updaters starts for him.
    BossSolider& AddBoss(const Vector3& at) {
        RunFor(1.1f);  // the level's own pair has found no boss and ended
        boss = AddEnemy(at, PoolKey::Boss_1);
        Level()->commandBinder->RunCommand<SetEnemyIdleStateCommand>();  // as the level start does
        Recluster();
        return *Component<BossSolider>(boss);
    }
    Vector3 Flag() {
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->poolKey == PoolKey::Flag_Enemy_1) {
                return unit->gameObjectRef->transform()->position();
            }
        }
        ADD_FAILURE() << "the section has no flag";
        return {};
    }
    Vector3 BossAt() { return boss->gameObjectRef->transform()->position(); }

    std::size_t baseListeners = 0;
    std::shared_ptr<UnitVo> boss;
};

// Without a boss both end a second after they start, and so do the ones each new section
// starts.
TEST_F(BossUpdaterTest, WithoutABossBothEndASecondAfterTheyStart) {
    baseListeners = Get<LevelSignals>()->OnSectionComplete.ListenerCount() - 2;
    EXPECT_EQ(RunningPairs(), 1) << "the level's own pair";
    RunFor(0.9f);
    EXPECT_EQ(RunningPairs(), 1);
    RunFor(0.2f);
    EXPECT_EQ(RunningPairs(), 0);
    Recluster();
    EXPECT_EQ(RunningPairs(), 1) << "a new section's pair";
    RunFor(1.1f);
    EXPECT_EQ(RunningPairs(), 0);
}

// A boss: his pair runs until the section ends, so one pair runs per section.
TEST_F(BossUpdaterTest, ABossKeepsOnePairPerSection) {
    baseListeners = Get<LevelSignals>()->OnSectionComplete.ListenerCount() - 2;
    AddBoss(Flag() + Vector3{0, 0, -10});
    RunFor(1.1f);
    EXPECT_EQ(RunningPairs(), 1);
    Get<LevelSignals>()->OnSectionComplete.Dispatch();
    EXPECT_EQ(RunningPairs(), 1) << "the old pair ended, the new section's started";
    Step(3);
}

// A 35 % hit pays three batches of five yellow tags on three ticks; the fourth waits for 0.6.
TEST_F(BossUpdaterTest, EachTenthOfHealthLostDropsOneBatchATick) {
    AddBoss(Flag() + Vector3{0, 0, -10});
    RunFor(1.1f);
    int tags = 0;
    Get<GameplaySignals>()->SpawnDeadUnitCurrency.AddListener([&](const DeadUnitCurrencySpawnArgs& tag) {
        EXPECT_EQ(tag.currencyType, CurrencyType::DOG_TAG_YELLOW);
        EXPECT_EQ(tag.poolKey, PoolKey::DogTag);
        EXPECT_FLOAT_EQ(tag.spawnPoint.y, 0.1f);
        EXPECT_LE(std::abs(tag.spawnPoint.x - BossAt().x), 2.0f);
        tags += 1;
    });
    const int maxHealth = boss->unitStatsVo.maxHealth;
    Component<BaseUnitMono>(boss)->TakeDamage(maxHealth * 35 / 100);
    for (const int expected : {5, 10, 15, 15, 15}) {
        Step();
        EXPECT_EQ(tags, expected);
    }
    Component<BaseUnitMono>(boss)->TakeDamage(maxHealth * 6 / 100);
    Step();
    EXPECT_EQ(tags, 20);
}

// The boss circles three points behind his flag, stops advancing for a fight and has his
// shock-wave timer reset as each fight starts.
TEST_F(BossUpdaterTest, TheBossPatrolsBehindHisFlagOutsideFights) {
    const auto points = BossUpdater::PatrolPointsBehind(Flag());
    BossSolider& soldier = AddBoss(points[0] + Vector3{0, 0, -3});
    const auto distanceTo = [this](const Vector3& point) {
        Vector3 offset = BossAt() - point;
        offset.y = 0;
        return offset.magnitude();
    };
    RunFor(4.0f);
    EXPECT_LT(distanceTo(points[1]), 3.0f) << "past point 0, on to point 1";

    CombatStatus::SetExactly(*Get<IGameModel>(), GameStatus::ON_COMBAT);
    Get<GameplaySignals>()->OnCombatStarted.Dispatch();
    EXPECT_FLOAT_EQ(soldier.nextMeleeAttackTime(), Time::time() + soldier.meleeAttackDelay);
    RunFor(6.0f);
    EXPECT_LT(distanceTo(points[1]), 1.0f) << "keeps his last order";
    CombatStatus::SetExactly(*Get<IGameModel>(), GameStatus::ON_IDLE);
    RunFor(4.0f);
    EXPECT_LT(distanceTo(points[2]), 3.0f) << "resumes the round";
}

using BossHealthOverrideCommandTest = CombatLevel;

// (rank + 1) × 1.25 × 750, truncated: 937 at the first rank, 3750 at rank 3; the current health
// never stands above the new maximum.
TEST_F(BossHealthOverrideCommandTest, TheBossGrowsWithThePlayersRank) {
    const auto boss = AddEnemy({0, 0, 40}, PoolKey::Boss_1);
    ASSERT_TRUE(boss->unitStatsVo.isBoss);
    for (const auto& [rank, health] : {std::pair{0, 937}, std::pair{3, 3750}}) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        Get<IPlayerModel>()->SetPlayerRankIndex(rank);
        boss->unitStatsVo.maxHealth = 5000;
        boss->unitStatsVo.SetCurrentHealth(5000);
        Level()->commandBinder->RunCommand<BossHealthOverrideCommand>();
        EXPECT_EQ(boss->unitStatsVo.maxHealth, health);
        EXPECT_EQ(boss->unitStatsVo.currentHealth(), health);
    }
}

TEST_F(BossHealthOverrideCommandTest, ALevelWithoutABossKeepsEveryonesHealth) {
    Get<IPlayerModel>()->SetPlayerRankIndex(3);
    std::vector<std::pair<int, int>> before;
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        ASSERT_FALSE(unit->unitStatsVo.isBoss);
        before.emplace_back(unit->unitStatsVo.maxHealth, unit->unitStatsVo.currentHealth());
    }
    Level()->commandBinder->RunCommand<BossHealthOverrideCommand>();
    std::vector<std::pair<int, int>> after;
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        after.emplace_back(unit->unitStatsVo.maxHealth, unit->unitStatsVo.currentHealth());
    }
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace sv::test
