#include <gtest/gtest.h>

#include "game/data/utils/GamePause.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/gameplay/mounts/AttachAircraftMountToPlayerCommand.h"
#include "game/gameplay/mounts/KillPlayerCurrentMountCommand.h"
#include "platform/engine/GameObject.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

// The mount building built with its horse waiting, standing at z 0 with its line 5 ahead.
class MountSpawnerTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
        RaiseMountBuilding(1);
        MountHqBuildingMono& view = MountBuildingView();
        Vector3 at = view.transform()->position();
        at.z = 0.0f;
        view.transform()->SetPosition(at);
        view.spawnMountDistance = 5.0f;
        PutRiderAtZ(2.0f);
        ASSERT_EQ(Ridden(), nullptr);
    }
    // A turret where an enemy minigun fell at the soldier's feet, manned by him.
    BaseMount& ManTurret() {
        auto dead = AddUnit(PoolKey::Minigun_E, Soldier().transform()->position());
        Get<GameplaySignals>()->OnMinigunEnemyDied.Dispatch(dead);
        Step();
        if (RiddenType() == MountType::MINI_GUN) {
            return *Ridden();
        }
        for (const auto& unit : MountUnits()) {
            auto* turret = Component<BaseMount>(unit);
            if (turret != nullptr && turret->mountType == MountType::MINI_GUN && !turret->hasDriver()) {
                auto* seat = turret->GetComponentInChildren<GenericUnitInteractable>();
                Soldier().InvokeInteractableEnter(*seat);
                return *turret;
            }
        }
        ADD_FAILURE() << "no turret was left";
        return *Ridden();
    }
};

struct LineCase {
    float z;
    MountType rides;
    bool grabbed;
};

// Out past line + 1 on foot he gets the building's mount; in past line - 1 riding he leaves
// it at the building; in the band between nothing changes either way.
TEST_F(MountSpawnerTest, TheLineGivesAndTakesTheMountOutsideItsBand) {
    const LineCase walk[] = {{5.5f, MountType::NONE, false},  {6.01f, MountType::HORSE, true},
                             {5.5f, MountType::HORSE, true},  {4.5f, MountType::HORSE, true},
                             {3.99f, MountType::NONE, false}, {4.5f, MountType::NONE, false},
                             {6.01f, MountType::HORSE, true}};
    for (const LineCase& c : walk) {
        PutRiderAtZ(c.z);
        EXPECT_EQ(RiddenType(), c.rides) << "at z " << c.z;
        EXPECT_EQ(MountBuilding()->isMountGrabbed, c.grabbed) << "at z " << c.z;
    }
    EXPECT_TRUE(MountBuilding()->isMountPresent) << "left at the building, still there";
    EXPECT_EQ(MountUnits().size(), 1u);
}

TEST_F(MountSpawnerTest, RidingThePlaneOrTheMechPastTheLineChangesNothing) {
    Level()->commandBinder->RunCommand<AttachAircraftMountToPlayerCommand>();
    for (const float z : {8.0f, 3.0f}) {
        PutRiderAtZ(z);
        EXPECT_EQ(RiddenType(), MountType::PLANE) << "at z " << z;
    }
    Dismount();
    PutRiderAtZ(3.0f);
    RideMech();
    for (const float z : {8.0f, 3.0f}) {
        PutRiderAtZ(z);
        EXPECT_EQ(RiddenType(), MountType::MECH) << "at z " << z;
    }
    EXPECT_FALSE(MountBuilding()->isMountGrabbed);
    EXPECT_EQ(MountUnits().size(), 1u);
}

TEST_F(MountSpawnerTest, NoMountIsGivenWhileNoneWaitsOrTheBuildingIsUnbuilt) {
    MountBuilding()->isMountPresent = false;
    PutRiderAtZ(8.0f);
    EXPECT_EQ(Ridden(), nullptr);
    MountBuilding()->isMountPresent = true;
    MountBuilding()->buildingStatsVo.buildingLevel = 0;
    PutRiderAtZ(9.0f);
    EXPECT_EQ(Ridden(), nullptr);
}

// Half a second of real time after his turret is lost he has the building's mount, wherever
// he is and whatever the time scale.
TEST_F(MountSpawnerTest, ALostTurretGivesTheBuildingMountHalfASecondLaterInRealTime) {
    GamePause::Hold("test");  // the line holds still meanwhile
    PutRiderAtZ(20.0f);
    BaseMount& turret = ManTurret();
    ASSERT_EQ(RiddenType(), MountType::MINI_GUN);
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(turret.unitVo());
    EXPECT_EQ(Ridden(), nullptr);
    RunFor(0.4f);
    EXPECT_EQ(Ridden(), nullptr);
    RunFor(0.2f);
    EXPECT_EQ(RiddenType(), MountType::HORSE);
    EXPECT_TRUE(MountBuilding()->isMountGrabbed);
    GamePause::Release("test");
}

// Without the building's mount waiting, or with the player already mounted, the lost turret
// gives nothing.
TEST_F(MountSpawnerTest, ALostTurretGivesNothingWithoutAWaitingMount) {
    MountBuilding()->isMountPresent = false;
    PutRiderAtZ(20.0f);
    BaseMount& turret = ManTurret();
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(turret.unitVo());
    RunFor(1.0f);
    EXPECT_EQ(Ridden(), nullptr);
    EXPECT_FALSE(MountBuilding()->isMountGrabbed);
}

class MechSpawnerTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
        line = Building(BuildingType::RANK_AREA)->gameObjectRef->transform()->position().z + 1.0f;
        PutRiderAtZ(line - 0.5f);
    }
    float line = 0.0f;
};

// The unlocked mech is boarded past the rank area's line and left in front of it, with no
// band; once it died nothing more comes for the level.
TEST_F(MechSpawnerTest, TheUnlockedMechFollowsTheLineUntilItDies) {
    PutRiderAtZ(line + 3.0f);
    EXPECT_EQ(Ridden(), nullptr) << "not unlocked";
    PutRiderAtZ(line - 0.5f);
    LevelData().hasUnlockedMechForThisLevel = true;
    PutRiderAtZ(line + 0.01f);
    EXPECT_EQ(RiddenType(), MountType::MECH);
    PutRiderAtZ(line - 0.01f);
    EXPECT_EQ(Ridden(), nullptr);
    PutRiderAtZ(line + 0.01f);
    ASSERT_EQ(RiddenType(), MountType::MECH);
    Level()->commandBinder->RunCommand<KillPlayerCurrentMountCommand>(Ridden()->unitVo());
    EXPECT_TRUE(LevelData().hasUnlockedMechDestroyedForThisLevel);
    PutRiderAtZ(line - 2.0f);
    PutRiderAtZ(line + 2.0f);
    EXPECT_EQ(Ridden(), nullptr);
}

class MountBuildingUpdaterTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
    }
};

// The price paid completes the purchase: the whole wallet goes, even above the price.
TEST_F(MountBuildingUpdaterTest, APaidPriceSellsTheMountAndEmptiesTheWallet) {
    RaiseMountBuilding(2);
    const auto building = MountBuilding();
    building->isMountPresent = false;
    const std::int32_t price = building->GetClampedMountPriceForCurrentBuildingLevel();
    ASSERT_EQ(price, 45);
    int purchases = 0;
    Get<MountSignals>()->OnMountPurchased.AddListener([&purchases] { ++purchases; });
    CurrencyVo& wallet = building->mountPurchaseCurrencyVo;
    wallet.AddCurrency(CurrencyType::DOG_TAG_GREY, price - 1, CurrencySource::NOT_SPECIFIED);
    Step(3);
    EXPECT_FALSE(building->isMountPresent);
    wallet.AddCurrency(CurrencyType::DOG_TAG_GREY, 8, CurrencySource::NOT_SPECIFIED);
    Step();
    EXPECT_TRUE(building->isMountPresent);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY), 0);
    EXPECT_EQ(purchases, 1);
    Step(3);
    EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace sv::test
