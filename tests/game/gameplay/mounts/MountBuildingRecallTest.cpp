/*
 * Runs two level commands directly against a started level and checks the state they leave behind.
 * The first decides from the fight counter whether a killed mount returns to its building, and the
 * second moves the player onto the silo.
 */
#include <gtest/gtest.h>

#include "game/gameplay/mounts/CheckMountBuildingAvailableMountCommand.h"
#include "game/gameplay/mounts/TeleportPlayerToNukeCommand.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

class CheckMountBuildingAvailableMountCommandTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
        ASSERT_TRUE(MountBuilding());
        // The comparison adds 1 for the mount building and 0 for another one, so updates of other
        // buildings do not disturb the count.
        Get<ModelSignals>()->OnHqBuildingUpdated.AddListener(
            [this](const std::shared_ptr<HqBuildingVo>& b) { updated += b == MountBuilding(); });
    }
    int updated = 0;
};

// Killed in fight 3: back in fights 4 and 5, not from fight 6 on; a mount that stands there
// already is not announced again.
TEST_F(CheckMountBuildingAvailableMountCommandTest, AMountKilledAtMostTwoFightsAgoComesBack) {
    const struct {
        std::int32_t combatCount;
        bool present;
    } cases[] = {{3, true}, {5, true}, {6, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("combat count " + std::to_string(c.combatCount));
        updated = 0;
        // Reset in each pass, since a passing case leaves the mount present and the next would
        // then start from the wrong state. With the kill in round 3, count 5 is a gap of 2 and
        // restores it, while count 6 is a gap of 3 and does not.
        MountBuilding()->isMountPresent = false;
        MountBuilding()->lastMountKilledCombatRound = 3;
        LevelData().combatCount = c.combatCount;
        Level()->commandBinder->RunCommand<CheckMountBuildingAvailableMountCommand>();
        EXPECT_EQ(MountBuilding()->isMountPresent, c.present);
        EXPECT_EQ(updated, c.present ? 1 : 0);
    }
    updated = 0;
    MountBuilding()->isMountPresent = true;
    // One fight after the kill is inside the window, so the silence checked below is due to the
    // mount already standing there, not to its age.
    LevelData().combatCount = 4;
    Level()->commandBinder->RunCommand<CheckMountBuildingAvailableMountCommand>();
    EXPECT_TRUE(MountBuilding()->isMountPresent);
    EXPECT_EQ(updated, 0);
}

using TeleportPlayerToNukeCommandTest = MountLevel;

TEST_F(TeleportPlayerToNukeCommandTest, ThePlayerStandsOnTheSilo) {
    ASSERT_TRUE(StartMountLevel());
    const auto silo = Building(BuildingType::NUKE_BUILDING);
    ASSERT_TRUE(silo && silo->gameObjectRef);
    const Vector3 at = silo->gameObjectRef->transform()->position();
    // The soldier must start away from the silo, or the final check would pass without the command
    // moving him.
    ASSERT_GT(Vector3::Distance(Soldier().transform()->position(), at), 1.0f);
    Level()->commandBinder->RunCommand<TeleportPlayerToNukeCommand>();
    EXPECT_EQ(Soldier().transform()->position(), at);
}

}  // namespace
}  // namespace sv::test
