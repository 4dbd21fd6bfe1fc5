#include <gtest/gtest.h>

#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/mounts/AttachAircraftMountToPlayerCommand.h"
#include "game/gameplay/mounts/KillPlayerCurrentMountCommand.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

class DetachPlayerCurrentMountTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
    }
    // An unmanned turret where an enemy minigun fell.
    std::shared_ptr<UnitVo> DropTurret(const Vector3& at) {
        auto dead = AddUnit(PoolKey::Minigun_E, at);
        Get<GameplaySignals>()->OnMinigunEnemyDied.Dispatch(dead);
        for (const auto& unit : MountUnits()) {
            if (unit->name == "MountMinigun") {
                return unit;
            }
        }
        return nullptr;
    }
};

TEST_F(DetachPlayerCurrentMountTest, OffThePlaneTheSoldierLandsTwoAheadOnTheGround) {
    Level()->commandBinder->RunCommand<AttachAircraftMountToPlayerCommand>();
    ASSERT_EQ(RiddenType(), MountType::PLANE);
    Transform* plane = Ridden()->transform();
    plane->SetPosition({3.0f, 10.0f, 40.0f});
    Dismount();
    EXPECT_EQ(Ridden(), nullptr);
    const Vector3 at = Soldier().transform()->position();
    EXPECT_NEAR(at.x, 3.0f, 0.01f);
    EXPECT_NEAR(at.z, 42.0f, 0.01f);
    EXPECT_NEAR(at.y, 0.0f, 0.11f);
    EXPECT_TRUE(MountUnits().empty());
    EXPECT_EQ(events.back(), "detach PLANE");
}

// Out of a fight he stops aiming; in one, his fight goes on untouched.
TEST_F(DetachPlayerCurrentMountTest, OnlyADetachOutOfCombatEndsTheSoldiersFight) {
    for (const bool inCombat : {false, true}) {
        SCOPED_TRACE(inCombat ? "in combat" : "idle");
        CombatStatus::SetExactly(*Get<IGameModel>(), inCombat ? GameStatus::ON_COMBAT : GameStatus::ON_IDLE);
        RideMech();  // lets him fight from it
        PlayerSoldier& soldier = Soldier();
        auto enemy = AddEnemy(soldier.transform()->position() + Vector3(0.0f, 0.0f, 8.0f));
        soldier.AddUnitToVicinity(Component<BaseUnitMono>(enemy));
        soldier.unitVo()->canEngageNonThreatUnits = true;
        soldier.aiFeatures.SetFlag(AIFlags::CAN_AIM, true);
        soldier.AllowAutonomousCombat(true);
        Dismount();
        EXPECT_EQ(soldier.unitVo()->canEngageNonThreatUnits, inCombat);
        EXPECT_EQ(soldier.aiFeatures.canAim(), inCombat);
        EXPECT_EQ(soldier.aiFeatures.allowAutonomousCombat, inCombat);
        EXPECT_EQ(soldier.detectedEntities().size() > 0, inCombat);
    }
}

// The death of any mount unit, even one nobody rides, takes the player off his own and
// clears every mount from the level.
TEST_F(DetachPlayerCurrentMountTest, AnyMountsDeathDetachesThePlayerAndClearsEveryMount) {
    RaiseMountBuilding(1);
    const auto turret = DropTurret(Soldier().transform()->position() + Vector3(6.0f, 0.0f, 6.0f));
    ASSERT_TRUE(turret);
    Ride(MountType::HORSE);
    MountBuilding()->isMountGrabbed = true;
    ASSERT_EQ(MountUnits().size(), 2u);
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(turret);
    EXPECT_EQ(Ridden(), nullptr);
    EXPECT_TRUE(MountUnits().empty());
    EXPECT_FALSE(MountBuilding()->isMountGrabbed);
    EXPECT_TRUE(MountBuilding()->isMountPresent) << "a turret's loss costs the building nothing";
    const std::vector<std::string> expected{"attach HORSE", "killed MINI_GUN", "turret lost",
                                            "detach HORSE"};
    EXPECT_EQ(std::vector<std::string>(events.end() - 4, events.end()), expected);
}

// A killed building mount must be bought again; the level's unlocked mech is gone for the
// level; a mech without the unlock counts as the building's.
TEST_F(DetachPlayerCurrentMountTest, AKilledMountCostsWhatItsKindCosts) {
    RaiseMountBuilding(1);
    LevelData().combatCount = 4;
    Ride(MountType::HORSE);
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(Ridden()->unitVo());
    EXPECT_FALSE(MountBuilding()->isMountPresent);
    EXPECT_EQ(MountBuilding()->lastMountKilledCombatRound, 4);

    RaiseMountBuilding(1);
    LevelData().hasUnlockedMechForThisLevel = true;
    RideMech();
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(Ridden()->unitVo());
    EXPECT_TRUE(LevelData().hasUnlockedMechDestroyedForThisLevel);
    EXPECT_TRUE(MountBuilding()->isMountPresent);
    EXPECT_EQ(Ridden(), nullptr);

    LevelData().hasUnlockedMechForThisLevel = false;
    RideMech();
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(Ridden()->unitVo());
    EXPECT_FALSE(MountBuilding()->isMountPresent);
}

// Only the mount building's own level-ups put a mount at it and set the player's type; past
// its table the last entry holds.
TEST_F(DetachPlayerCurrentMountTest, TheMountBuildingsLevelSetsThePlayersMount) {
    MountBuilding()->isMountPresent = false;
    const auto tent = Building(BuildingType::TENT);
    Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(tent);
    EXPECT_FALSE(MountBuilding()->isMountPresent);
    EXPECT_EQ(Player()->currentMount(), MountType::NONE);
    const std::pair<std::int32_t, MountType> levels[] = {{1, MountType::HORSE},
                                                         {3, MountType::JEEP},
                                                         {4, MountType::MOTORCYCLE_SINGLE},
                                                         {9, MountType::MOTORCYCLE_SINGLE}};
    for (const auto& [level, type] : levels) {
        MountBuilding()->isMountPresent = false;
        RaiseMountBuilding(level);
        EXPECT_TRUE(MountBuilding()->isMountPresent) << level;
        EXPECT_EQ(Player()->currentMount(), type) << level;
    }
}

}  // namespace
}  // namespace sv::test
