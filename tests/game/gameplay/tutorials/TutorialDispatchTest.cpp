/*
 * Checks which tutorial signal goes out when the last enemy dies or the rank goes up, and when the
 * rank area's own tutorial ends. The first three tests listen to the two signals and compare the
 * names collected in `sent`, setting rank, section and kill count directly instead of playing the
 * level. The last test sends the rank area's signal itself and follows the indicator and the
 * queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/tutorials/ShowRankUpgradeAreaOnGameEndTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

// Which end-of-level tutorial follows the last enemy's death or a rank-up. The third level
// asks for rank 1 before its last flag.
class TutorialDispatchTest : public TutorialLevel {
protected:
    // Called after StartAt, so the listeners are on the signals of the level now running. Clearing
    // first keeps one case's names out of the next.
    void Record() {
        sent.clear();
        const auto tutorials = Get<TutorialSignals>();
        tutorials->ShowRankAreaTutorial.AddListener([this] { sent.push_back("rank"); });
        tutorials->ShowCaptureFlagTutorial.AddListener([this] { sent.push_back("flag"); });
    }
    std::vector<std::string> sent;
};

TEST_F(TutorialDispatchTest, TheLastDeathOfAnEarlyLevelShowsTheFlagOrFirstTheRank) {
    struct Case {
        const char* what;
        int level;
        bool lastSection;
        int rank;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"rank 0 of 1", 2, true, 0, {"rank"}},
        {"rank 1 of 1", 2, true, 1, {"flag"}},
        {"not the last section", 2, false, 0, {}},
        {"past the tutorial levels", 3, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartAt(c.level, {{TutorialType::SHOW_FIRST_TENT, c.level}}));
        Record();
        if (c.lastSection) {
            // Sections count from 0, so with three of them the last has index 2.
            LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
        }
        Get<IPlayerModel>()->SetPlayerRankIndex(c.rank);
        CountEveryEnemyDead();
        Get<GameplaySignals>()->OnAllEnemyUnitsAreDead.Dispatch();
        // No step is run between the dispatch and this check, so the choice has to be made inside
        // the dispatch itself.
        EXPECT_EQ(sent, c.sent);
    }
}

// A kill beyond the total announces again; the tutorial it started is already under way.
TEST_F(TutorialDispatchTest, ALaterKillSendsNoSecondTutorial) {
    ASSERT_TRUE(StartAt(2, {{TutorialType::SHOW_FIRST_TENT, 2}}));
    Record();
    LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
    Get<IPlayerModel>()->SetPlayerRankIndex(1);
    CountEveryEnemyDead();
    Get<GameplaySignals>()->OnAllEnemyUnitsAreDead.Dispatch();
    // Takes the count one past the total: with 10 enemies it would read 11, so the level still
    // counts as cleared when the signal comes again.
    ++LevelData().killedEnemyUnitCount;
    Get<GameplaySignals>()->OnAllEnemyUnitsAreDead.Dispatch();
    EXPECT_EQ(sent, std::vector<std::string>{"flag"});
}

// Takes the two conditions apart: rank 1 with enemies alive sends nothing, all dead at rank 0
// sends nothing, and only both together send the flag's signal.
TEST_F(TutorialDispatchTest, ARankUpToTheRankAskedForShowsTheFlagOnceTheEnemiesAreDead) {
    ASSERT_TRUE(StartAt(2, {{TutorialType::SHOW_FIRST_TENT, 2}}));
    Record();
    Get<IPlayerModel>()->SetPlayerRankIndex(1);
    Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
    EXPECT_TRUE(sent.empty()) << "enemies live";
    CountEveryEnemyDead();
    Get<IPlayerModel>()->SetPlayerRankIndex(0);
    Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
    EXPECT_TRUE(sent.empty()) << "short of the rank";
    Get<IPlayerModel>()->SetPlayerRankIndex(1);
    Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
    EXPECT_EQ(sent, std::vector<std::string>{"flag"});
}

// The rank area is pointed at until it reaches the rank the level asks for.
TEST_F(TutorialDispatchTest, TheRankAreaTutorialEndsOnceTheRankIsReached) {
    using Cmd = ShowRankUpgradeAreaOnGameEndTutorialCommand;
    ASSERT_TRUE(StartAt(2, {{TutorialType::SHOW_FIRST_TENT, 2}}));
    Get<TutorialSignals>()->ShowRankAreaTutorial.Dispatch();
    ASSERT_TRUE(StepUntil([] { return IndicatorMessage() == Cmd::kMessage; }, 1.0f));
    const auto rankArea = Building(BuildingType::RANK_AREA);
    EXPECT_EQ(Indicator()->to.get(), rankArea->gameObjectRef->transform());
    // A further second with the rank still short shows that the turn doesn't run out by itself.
    RunFor(1.0f);
    EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::SHOW_RANK_AREA));
    // Only the building's level changes here, not the player's rank index, and that is enough to
    // end the pointing.
    rankArea->buildingStatsVo.buildingLevel = 1;
    Step(3);
    EXPECT_FALSE(Indicator().has_value());
    EXPECT_TRUE(Completed(TutorialType::SHOW_RANK_AREA, 2));
    EXPECT_FALSE(Tutorials().IsTutorialsActive());
}

}  // namespace
}  // namespace sv::test
