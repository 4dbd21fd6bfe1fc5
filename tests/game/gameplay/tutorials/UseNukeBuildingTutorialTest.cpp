#include <gtest/gtest.h>

#include "game/gameplay/tutorials/UseNukeBuildingTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

using Cmd = UseNukeBuildingTutorialCommand;

class UseNukeBuildingTutorialTest : public TutorialLevel {
protected:
    // The first level, its tent's tutorial done, pointing at the silo.
    void PointAtSilo() {
        ASSERT_TRUE(StartAt(0, {{TutorialType::SHOW_FIRST_TENT, 0}}));
        listenersBefore = FireListeners();
        Get<TutorialSignals>()->UseNukeTutorial.Dispatch();
        ASSERT_TRUE(StepUntil([] { return IndicatorMessage() == "FIRE NUKE"; }, 1.0f));
        EXPECT_EQ(Indicator()->to.get(), Building(BuildingType::NUKE_BUILDING)->gameObjectRef->transform());
        EXPECT_EQ(Indicator()->selfDestroyAfter, 0.0f);
        EXPECT_EQ(FireListeners(), listenersBefore + 1);
    }
    std::size_t FireListeners() const { return Get<GameplaySignals>()->OnNukeFired.ListenerCount(); }

    std::size_t listenersBefore = 0;
};

// Fired: done for good, and its turn lasts 10 s more (game time) before the next tutorial's.
TEST_F(UseNukeBuildingTutorialTest, FiringEndsItDoneAndHoldsTheQueueTenSeconds) {
    PointAtSilo();
    Get<GameplaySignals>()->OnNukeFired.Dispatch();
    Step(2);
    EXPECT_FALSE(Indicator().has_value());
    EXPECT_TRUE(Completed(TutorialType::USE_NUKE, 0));
    RunFor(Cmd::kAfterFireSeconds - 0.2f);
    EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::USE_NUKE));
    RunFor(0.4f);
    EXPECT_FALSE(Tutorials().IsTutorialsActive());
}

// The last enemy dies before the nuke is fired: the tutorial gives up its turn undone, and is
// taught again the next time it is sent.
TEST_F(UseNukeBuildingTutorialTest, TheLastEnemyDyingFirstEndsItUndone) {
    PointAtSilo();
    CountEveryEnemyDead();
    Step(2);
    EXPECT_FALSE(Tutorials().IsTutorialsActive());
    EXPECT_FALSE(Completed(TutorialType::USE_NUKE, 0));
    EXPECT_EQ(IndicatorMessage(), "FIRE NUKE") << "left as it stands";
    EXPECT_EQ(FireListeners(), listenersBefore) << "its listener went with it";

    Get<TutorialSignals>()->UseNukeTutorial.Dispatch();
    EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::USE_NUKE));
}

}  // namespace
}  // namespace sv::test
