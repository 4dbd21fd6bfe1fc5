#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/utils/GamePause.h"
#include "game/gameplay/rewarded/HealthRewardedUpdaterCommand.h"
#include "game/gameplay/rewarded/ShowAirSupportRewardedScreenCommand.h"
#include "platform/engine/Time.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

// A shipped level of the test's choice, the screens it asks for counted by key.
class OfferLevel : public StrikeLevel {
protected:
    std::size_t Opened(std::string_view key) const {
        return static_cast<std::size_t>(std::count(openedScreens.begin(), openedScreens.end(), key));
    }
};

class HealthRewardedTest : public OfferLevel {
protected:
    void SetUp() override {
        OfferLevel::SetUp();
        ASSERT_TRUE(StartAt(0));
        Stats().maxHealth = 100;
        Stats().SetCurrentHealth(100);
        Step();
    }
    UnitStatsVo& Stats() { return Get<IRuntimeUnitModel>()->GetPlayer()->unitStatsVo; }
    // The soldier's health set, then a frame for the offer to look at it.
    void HealthTo(std::int32_t health) {
        Stats().SetCurrentHealth(health);
        Step();
    }
    std::size_t Offers() const { return Opened(GameScreens::HealthRewarded); }
    static bool Paused() { return Time::timeScale() == 0.0f; }
    void Skip() {
        Get<GameplaySignals>()->OnRewardedHealthSkip.Dispatch();
        RunFor(HealthRewardedUpdaterCommand::kResumeAfter + 0.1f);
        ASSERT_FALSE(Paused());
    }
};

// Below a tenth of his health the soldier is offered a revive, with the game paused; after
// an answer no new offer comes until he has healed above half.
TEST_F(HealthRewardedTest, AnOfferBelowATenthThenNoneUntilAboveHalf) {
    struct Case {
        std::int32_t health;
        std::size_t offers;
    };
    HealthTo(10);
    EXPECT_EQ(Offers(), 0u) << "a tenth exactly is not below it";
    HealthTo(9);
    EXPECT_EQ(Offers(), 1u);
    EXPECT_TRUE(Paused());
    Skip();
    for (const Case c : {Case{5, 1}, Case{50, 1}, Case{9, 1}, Case{51, 1}, Case{9, 2}}) {
        SCOPED_TRACE(c.health);
        HealthTo(c.health);
        EXPECT_EQ(Offers(), c.offers);
    }
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// The answer closes the offer at once; the game stands still half a second of real time more.
TEST_F(HealthRewardedTest, TheGameResumesHalfASecondAfterTheAnswer) {
    HealthTo(9);
    ASSERT_TRUE(Paused());
    Get<GameplaySignals>()->OnRewardedHealthSkip.Dispatch();
    RunFor(HealthRewardedUpdaterCommand::kResumeAfter - 0.1f);
    EXPECT_TRUE(Paused());
    RunFor(0.2f);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(GamePause::IsHeldBy(HealthRewardedUpdaterCommand::kPauseHold));
}

// A fallen soldier is not offered a revive; a level left during the offer leaves the game
// running.
TEST_F(HealthRewardedTest, NoOfferForTheDeadAndNoPauseLeftBehind) {
    HealthTo(0);
    EXPECT_EQ(Offers(), 0u);
    HealthTo(100);
    HealthTo(3);
    ASSERT_EQ(Offers(), 1u);
    Get<UISignals>()->OnExitToLobby.Dispatch();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(GamePause::IsHeldBy(HealthRewardedUpdaterCommand::kPauseHold));
}

TEST(AirSupportRewardedRuleTest, TheCombatsThatBringAnOffer) {
    struct Case {
        int level;
        std::vector<int> offered;  // of combats 1 to 12
    };
    const std::vector<Case> cases = {
        {0, {}}, {1, {}}, {2, {2, 6, 9, 12}}, {3, {3, 6, 9, 12}}, {5, {3, 6, 9, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<int> offered;
        for (int combat = 1; combat <= 12; ++combat) {
            if (ShowAirSupportRewardedScreenCommand::IsOfferDue(c.level, combat)) {
                offered.push_back(combat);
            }
        }
        EXPECT_EQ(offered, c.offered);
    }
}

class AirSupportRewardedTest : public OfferLevel {
protected:
    void SetUp() override {
        OfferLevel::SetUp();
        ASSERT_TRUE(StartAt(5));
        LevelData().enemyUnitCount = LevelData().killedEnemyUnitCount + 1;
    }
    void StartCombat() { Get<GameplaySignals>()->OnCombatStarted.Dispatch(); }
    std::size_t Offers() const { return Opened(GameScreens::AirSupportRequest); }
};

// The sixth level's third combat brings the offer four seconds in, in real time; the first
// none.
TEST_F(AirSupportRewardedTest, TheThirdCombatOffersFourSecondsIn) {
    StartCombat();
    RunFor(ShowAirSupportRewardedScreenCommand::kOfferAfter + 0.5f);
    EXPECT_EQ(Offers(), 0u) << "the first combat";
    StartCombat();
    StartCombat();
    ASSERT_EQ(LevelData().combatCount, 3);
    GamePause::Hold("test");  // real time: a paused game still gets it
    RunFor(ShowAirSupportRewardedScreenCommand::kOfferAfter - 0.2f);
    EXPECT_EQ(Offers(), 0u);
    RunFor(0.4f);
    EXPECT_EQ(Offers(), 1u);
    GamePause::Release("test");
}

TEST_F(AirSupportRewardedTest, NoOfferOnceTheLastEnemyIsDead) {
    LevelData().combatCount = 2;
    StartCombat();
    RunFor(1.0f);
    LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount;
    RunFor(ShowAirSupportRewardedScreenCommand::kOfferAfter);
    EXPECT_EQ(Offers(), 0u);
}

}  // namespace
}  // namespace sv::test
