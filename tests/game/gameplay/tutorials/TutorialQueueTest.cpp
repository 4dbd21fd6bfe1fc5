/*
 * Queues two tutorials on the second level and checks that the second shows only after the first
 * has gone through its steps.
 */
#include <gtest/gtest.h>

#include "game/gameplay/tutorials/ShowFirstTentTutorialCommand.h"
#include "game/gameplay/tutorials/UseNukeBuildingTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

class TutorialQueueTest : public TutorialLevel {};

// The nuke's tutorial, sent while the first tent's shows, waits its turn and then shows.
TEST_F(TutorialQueueTest, TwoQueuedTutorialsShowInTheOrderTheyCame) {
    // Nothing is marked as seen, so the first tent's tutorial queues with the level start, ahead
    // of the nuke's.
    ASSERT_TRUE(StartAt(1));
    Get<TutorialSignals>()->UseNukeTutorial.Dispatch();
    RunFor(1.5f);
    EXPECT_EQ(IndicatorMessage(), "Collect Your Tags");
    EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::SHOW_FIRST_TENT));

    // An emptied dispenser moves the first tutorial on to its next message; the tent at level 1
    // then ends its turn.
    Building(BuildingType::DISPENSER)->currencyVo.Clear();
    RunFor(0.5f);
    EXPECT_EQ(IndicatorMessage(), "Build your first tent");
    Building(BuildingType::TENT)->buildingStatsVo.buildingLevel = 1;
    ASSERT_TRUE(StepUntil([&] { return IndicatorMessage() == "FIRE NUKE"; }, 1.0f));
    EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::USE_NUKE));
    EXPECT_EQ(Indicator()->to.get(), Building(BuildingType::NUKE_BUILDING)->gameObjectRef->transform());
}

}  // namespace
}  // namespace sv::test
