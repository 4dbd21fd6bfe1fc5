/*
 * Covers how the player gets onto a mount: the building mounts chosen by type, the mech with its
 * remembered health, and the plane with its camera and bomb screen. Each test starts from a
 * running mount level, rides and, where it needs another ride, dismounts, then reads the ridden
 * unit, the level's mount units, the recorded events and the error log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/screens/GameScreens.h"
#include "game/data/signals/CameraSignals.h"
#include "game/gameplay/mounts/AttachAircraftMountToPlayerCommand.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

class AttachMountTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
        // Drops whatever the level start logged, so the error checks see only what the test itself
        // causes.
        log->Clear();
    }
};

struct BuildingMountCase {
    MountType type;
    const char* copyName;
};

// Each building mount is a fresh copy of its template under the soldier, at his place.
TEST_F(AttachMountTest, EachBuildingMountIsAFreshCopyUnderTheSoldier) {
    const BuildingMountCase cases[] = {{MountType::HORSE, "Horsy"},
                                       {MountType::MOTORCYCLE, "Motorcycle"},
                                       {MountType::JEEP, "Jeepy"},
                                       {MountType::MOTORCYCLE_SINGLE, "MotorcycleSingle"}};
    std::string lastId;
    for (const BuildingMountCase& c : cases) {
        SCOPED_TRACE(c.copyName);
        // Read before the ride, since the mount must appear where the soldier stood at that
        // moment.
        const Vector3 at = Soldier().transform()->position();
        Ride(c.type);
        ASSERT_EQ(RiddenType(), c.type);
        const auto unit = Ridden()->unitVo();
        EXPECT_EQ(unit->name, c.copyName);
        // Compared with the previous round's id only, which is enough to show that a ride doesn't
        // bring back the unit just left.
        EXPECT_NE(unit->id, lastId);
        EXPECT_EQ(unit->unitStatsVo.currentHealth(), unit->unitStatsVo.maxHealth);
        EXPECT_LT(Vector3::Distance(Ridden()->transform()->position(), at), 0.01f);
        EXPECT_EQ(MountUnits().size(), 1u);
        EXPECT_EQ(events.back(), "attach " + std::string(Enum<MountType>::Name(c.type)));
        lastId = unit->id;
        // Leaving the mount here keeps the count of one mount unit true for the next round.
        Dismount();
        EXPECT_TRUE(MountUnits().empty());
    }
    EXPECT_TRUE(ErrorLines().empty());
}

// Only the four building mounts come through the player's mount type.
TEST_F(AttachMountTest, AnyOtherMountTypeIsLoggedAndNothingIsAdded) {
    for (MountType type : {MountType::NONE, MountType::PLANE, MountType::MECH, MountType::MINI_GUN}) {
        const std::string name(Enum<MountType>::Name(type));
        SCOPED_TRACE(name);
        // Cleared each round because the check below expects exactly one line, the one naming this
        // type.
        log->Clear();
        Ride(type);
        EXPECT_EQ(Ridden(), nullptr);
        EXPECT_TRUE(MountUnits().empty());
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{"AttachPlayerCurrentMountCommand UnitVo Null For " + name});
    }
}

// The mech carries its health from ride to ride; left dead, the next one is whole again.
TEST_F(AttachMountTest, TheMechKeepsItsHealthBetweenRidesAndComesBackWholeAfterDying) {
    RideMech();
    ASSERT_EQ(RiddenType(), MountType::MECH);
    UnitStatsVo& first = Ridden()->unitVo()->unitStatsVo;
    // A copy, not a reference, because it is compared again two rides later, after this mech has
    // been left.
    const std::int32_t full = first.maxHealth;
    // Makes sure 37 is real damage, so that the second ride's 37 can't be mistaken for full
    // health.
    ASSERT_GT(full, 37);
    EXPECT_EQ(first.currentHealth(), full) << "never ridden: full health";
    EXPECT_EQ(events.back(), "mech on");
    first.SetCurrentHealth(37);
    Dismount();
    EXPECT_EQ(Player()->lastMountHealth(), 37);

    RideMech();
    UnitStatsVo& second = Ridden()->unitVo()->unitStatsVo;
    EXPECT_EQ(second.currentHealth(), 37);
    second.SetCurrentHealth(0);
    Dismount();
    // Dying stores -1 rather than 0, and the ride after it starts at full health: 37 is carried
    // over, 0 is not.
    EXPECT_EQ(Player()->lastMountHealth(), -1);

    RideMech();
    EXPECT_EQ(Ridden()->unitVo()->unitStatsVo.currentHealth(), full);
}

TEST_F(AttachMountTest, ThePlaneComesWholeWithItsCameraAndBombScreen) {
    // Both listeners write to this one list, which shows the order across two separate signals:
    // the camera must switch before the mount is announced as attached.
    std::vector<std::string> order;
    Get<CameraSignals>()->SwitchToPlaneCamera.AddListener([&] { order.push_back("camera"); });
    Get<MountSignals>()->OnAttachCurrentPlayerMount.AddListener(
        [&](const Ref<BaseMount>&) { order.push_back("attached"); });
    // Emptied so that the count of 1 below covers this ride alone.
    openedScreens.clear();
    Level()->commandBinder->RunCommand<AttachAircraftMountToPlayerCommand>();
    ASSERT_EQ(RiddenType(), MountType::PLANE);
    const auto unit = Ridden()->unitVo();
    EXPECT_EQ(unit->name, "Aircraft");
    EXPECT_EQ(unit->unitStatsVo.currentHealth(), unit->unitStatsVo.maxHealth);
    EXPECT_EQ(order, (std::vector<std::string>{"camera", "attached"}));
    EXPECT_EQ(std::count(openedScreens.begin(), openedScreens.end(),
                         std::string(GameScreens::PlaneBomb)), 1);
}

}  // namespace
}  // namespace sv::test
