/*
 * Plays the base's move from the first section of the first level to the second, and checks its
 * length, the status during it, when the trucks go and where everyone ends up. Both tests dispatch
 * OnSectionComplete themselves and then step the game frame by frame, so each duration is game
 * time counted in kStep. One test follows the move to its end signal, the other holds it halfway
 * and lets it go on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/utils/GamePause.h"
#include "game/gameplay/level/SetPlayerPositionOnHqCommand.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {

// Where a transform is, within a hundredth.
MATCHER_P(Near, expected, "") {
    return Vector3::Distance(arg, expected) < 0.01f;
}

namespace {

using MoveHqAnimationTest = SectionLevel;

// The first section of the first level falls: the move runs frame by frame to its end.
TEST_F(MoveHqAnimationTest, TheBaseTravelsInAboutEightSecondsOfGameTimeBlockedThroughout) {
    int started = 0;
    Get<GameplaySignals>()->OnHqTransferAnimStarted.AddListener([&started] { ++started; });
    std::string atEnd;
    // The text is taken inside the signal, so it shows the state at the announcement itself; once
    // it is not empty it also ends the loop below.
    Get<GameplaySignals>()->OnHqTransferAnimEnded.AddListener([&] {
        atEnd = "status " + std::to_string(StatusNumber()) + ", trucks " + std::to_string(Trucks());
    });
    Get<LevelSignals>()->OnSectionComplete.Dispatch();
    ASSERT_EQ(started, 1);
    EXPECT_EQ(Trucks(), 4) << "made hidden at the start";

    int frames = 0;
    int blockedFrames = 0;
    int truckFrames = 0;
    // The cap of 720 frames makes a move that never ends fail on the time checks instead of
    // hanging the test.
    while (atEnd.empty() && frames < 12 * 60) {
        // Both counters sample before the step, so the first sample is the state right after the
        // dispatch, and the equality below fails on a single frame with another status.
        blockedFrames += Status() == GameStatus::Blocked;
        truckFrames += Trucks() == 4;
        Step();
        ++frames;
    }
    const float seconds = static_cast<float>(frames) * kStep;
    EXPECT_GE(seconds, 8.15f - kStep);
    EXPECT_LE(seconds, 8.15f + 3 * kStep);
    EXPECT_EQ(blockedFrames, frames) << "Blocked alone through the whole move";
    // The trucks go at the start of step 7: 1 + 0.25 + 1 + 1.5 + 0.15 + 3 seconds in.
    EXPECT_NEAR(static_cast<float>(truckFrames) * kStep, 6.9f, 2 * kStep);
    EXPECT_EQ(atEnd, "status 4, trucks 0") << "idle before the end is announced";

    const auto hq = Get<IRuntimeHqModel>();
    // Index 1 is the second section, where the base must stand after the move; each building is
    // expected at that point plus its own offset.
    const Vector3 start = Get<ILevelConfigDataModel>()->GetLevelSetup(0).sectionStartPositions[1].ToVector3();
    const HqBuildingOffsets offsets = hq->defaultHqBuildingsOffsetFromOrigin();
    for (const auto& building : hq->AllHqBuildings()) {
        SCOPED_TRACE(building->name);
        const Transform* at = building->gameObjectRef->transform();
        ASSERT_NE(offsets.Find(building->name), nullptr);
        EXPECT_THAT(at->position(), Near(start + *offsets.Find(building->name)));
        EXPECT_THAT(at->localScale(), Near(Vector3::one()));
    }
    const Vector3 rankArea = Building(BuildingType::RANK_AREA)->gameObjectRef->transform()->position();
    const auto* soldier = Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer());
    Vector3 standing = rankArea + SetPlayerPositionOnHqCommand::kOffsetFromRankArea;
    standing.y = 0.0f;  // he has settled on the ground since
    EXPECT_THAT(soldier->transform()->position(), Near(standing));
}

// A pause in the middle of the drive holds the routine and the trucks' tweens.
TEST_F(MoveHqAnimationTest, APauseHoldsTheMoveAndItsTweens) {
    Get<LevelSignals>()->OnSectionComplete.Dispatch();
    RunFor(3.0f);  // the trucks drive off
    const auto trucks = Level()->GetContextView()->GetComponentsInChildren<CargoTruck>(true);
    ASSERT_EQ(trucks.size(), 4u);
    std::vector<Vector3> before;
    for (const CargoTruck* truck : trucks) {
        before.push_back(truck->transform()->position());
    }
    GamePause::Hold("test");
    EXPECT_FALSE(RunUntilMoved(3.0f));
    for (std::size_t i = 0; i < trucks.size(); ++i) {
        // The positions were copied before the hold, so a tween still running through the pause
        // would show here.
        EXPECT_THAT(trucks[i]->transform()->position(), Near(before[i]));
    }
    GamePause::Release("test");
    Step();
    EXPECT_FALSE(Vector3::Distance(trucks.front()->transform()->position(), before.front()) < 0.01f);
    // 3 of the 8.15 seconds were played before the hold, which leaves 5.15; the step taken after
    // the release falls within that.
    EXPECT_TRUE(RunUntilMoved(5.15f + 3 * kStep)) << "the rest of the move";
}

}  // namespace
}  // namespace sv::test
