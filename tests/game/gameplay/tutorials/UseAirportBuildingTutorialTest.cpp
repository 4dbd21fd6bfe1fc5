/*
 * Checks what ends the airport tutorial: boarding the plane, getting on another mount, or the last
 * enemy's death. SetUp brings each test to the point where the indicator is on the parked plane
 * and the tutorial holds the turn, so a test only has to cause one ending. ExpectEnded then
 * compares the saved key, the queue and the indicator.
 */
#include <gtest/gtest.h>

#include "game/data/models/TutorialModel.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/gameplay/tutorials/UseAirportBuildingTutorialCommand.h"
#include "tests/game/gameplay/mounts/MountLevel.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

using Cmd = UseAirportBuildingTutorialCommand;

// The third level: its first tent raised grants the airport, whose parked plane the tutorial
// points at.
class UseAirportBuildingTutorialTest : public IndicatorReader<MountLevel> {
protected:
    void SetUp() override {
        IndicatorReader<MountLevel>::SetUp();
        tutorialsSeen = false;
        // Saved before the level starts, under index 2 for the third level, so the first tent's
        // tutorial doesn't take the turn ahead of this one.
        store->Save(TutorialModel::CompletedKey(TutorialType::SHOW_FIRST_TENT, 2), true);
        StartAtAirport(0);
        ASSERT_TRUE(StepUntil([] { return IndicatorMessage() == Cmd::kMessage; }, 1.0f));
        auto* view = airport->gameObjectRef->GetComponent<AirportHqBuildingMono>();
        EXPECT_EQ(Indicator()->to.get(), view->planeTransform());
        EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::USE_AIRPORT));
    }
    ITutorialModel& Tutorials() { return *Get<ITutorialModel>(); }
    // The key is read under level 0 although the fixture plays the third level: this tutorial is
    // done once, not per level.
    bool Done() const { return store->HasKey(TutorialModel::CompletedKey(TutorialType::USE_AIRPORT, 0)); }
    void ExpectEnded(bool done) {
        Step(2);
        EXPECT_EQ(Done(), done);
        EXPECT_FALSE(Tutorials().TutorialQueueContains(TutorialType::USE_AIRPORT));
        // Finished, the indicator closes; given up, it stays open, though the key has left the
        // queue either way.
        EXPECT_EQ(Indicator().has_value(), !done);
    }
};

TEST_F(UseAirportBuildingTutorialTest, BoardingThePlaneEndsItDone) {
    for (auto* area : airport->gameObjectRef->GetComponentsInChildren<GenericBuildingInteractable>(true)) {
        if (area->interactableType() == InteractableType::AIRPORT_ENTER_PLANE) {
            Soldier().InvokeInteractableEnter(*area);
        }
    }
    // Entering the area only starts the boarding, so the ride is waited for before the ending is
    // checked.
    ASSERT_TRUE(RunUntil([this] { return Ridden() != nullptr; }, 5.0f));
    ExpectEnded(true);
}

// Any mount counts: the player has learnt to get on.
TEST_F(UseAirportBuildingTutorialTest, AnyMountAttachedEndsItDone) {
    Ride(MountType::HORSE);
    ASSERT_EQ(RiddenType(), MountType::HORSE);
    ExpectEnded(true);
}

TEST_F(UseAirportBuildingTutorialTest, TheLastEnemyDyingFirstEndsItUndone) {
    LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount;
    ExpectEnded(false);
}

}  // namespace
}  // namespace sv::test
