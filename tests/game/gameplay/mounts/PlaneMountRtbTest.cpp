#include <gtest/gtest.h>

#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/mounts/PlaneMount.h"
#include "game/gameplay/mounts/AttachAircraftMountToPlayerCommand.h"
#include "game/gameplay/mounts/PlaneMountRtbUpdaterCommand.h"
#include "game/gameplay/mounts/SetPlaneBuildingRemainingRepairTimeToZero.h"
#include "platform/engine/GameObject.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

// The third level, its first tent up and its plane ready; the player up in the plane with
// bombs on board while enemies live.
class PlaneMountRtbTest : public MountLevel {
protected:
    void Boot(int freePlanes) {
        StartAtAirport(freePlanes);
        ASSERT_FALSE(LevelData().allEnemyUnitsAreDead());
        Get<ScreenSignals>()->ClearLayerPanel.AddListener(
            [this](std::int32_t layer) { cleared.push_back(layer); });
        airport->hasPlayerGrabbedPlane = true;
        airport->bombCount = 0;
        Level()->commandBinder->RunCommand<AttachAircraftMountToPlayerCommand>();
        plane = dynamic_cast<PlaneMount*>(Ridden());
        ASSERT_NE(plane, nullptr);
        plane->bombCount = 2;
        plane->transform()->SetPosition(plane->transform()->position() + Vector3(5.0f, 10.0f, 30.0f));
        events.clear();
    }
    Vector3 Spot() {
        return airport->gameObjectRef->GetComponent<AirportHqBuildingMono>()->planeSpawnPos();
    }
    bool Returning() { return Count("control off") == 1; }
    bool Landed() { return RunUntil([this] { return Count("control on") == 1; }, 40.0f); }
    void KillEveryEnemy() { LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount; }

    PlaneMount* plane = nullptr;
    std::vector<std::int32_t> cleared;
};

// With bombs on board it flies on while enemies live and turns home when the last one dies;
// with none left it turns home at once. It cannot be hurt from that moment.
TEST_F(PlaneMountRtbTest, ThePlaneTurnsHomeWhenItsBombsAreSpentOrTheEnemiesDead) {
    for (const bool bombsSpent : {true, false}) {
        SCOPED_TRACE(bombsSpent ? "bombs spent" : "enemies dead");
        Boot(0);
        RunFor(5.0f);
        EXPECT_FALSE(Returning());
        EXPECT_FALSE(plane->unitVo()->unitStatsVo.isGod);
        if (bombsSpent) {
            plane->bombCount = 0;
        } else {
            KillEveryEnemy();
        }
        Step();
        EXPECT_TRUE(plane->unitVo()->unitStatsVo.isGod);
        RunFor(2.9f);
        EXPECT_FALSE(Returning()) << "3 s before it turns";
        RunFor(0.2f);
        EXPECT_TRUE(Returning());
        ASSERT_TRUE(Landed());
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        store = std::make_shared<MemorySaveStore>();
        events.clear();
    }
}

// The wait before it turns is game time: a paused game holds it.
TEST_F(PlaneMountRtbTest, ThePauseHoldsTheWaitBeforeTheReturn) {
    Boot(0);
    plane->bombCount = 0;
    Step();
    GamePause::Hold("test");
    RunFor(5.0f);
    EXPECT_FALSE(Returning());
    GamePause::Release("test");
    RunFor(3.1f);
    EXPECT_TRUE(Returning());
}

// Home without free planes: parked as a wreck with the full repair ahead, the soldier on
// foot 2 in front of it, the bomb screen closed, the player camera back.
TEST_F(PlaneMountRtbTest, WithoutFreePlanesThePlaneIsParkedForRepair) {
    Boot(0);
    int playerCamera = 0;
    Get<CameraSignals>()->SwitchToPlayerCamera.AddListener([&playerCamera] { ++playerCamera; });
    plane->bombCount = 0;
    ASSERT_TRUE(Landed());
    EXPECT_EQ(Ridden(), nullptr);
    EXPECT_TRUE(MountUnits().empty());
    EXPECT_FALSE(airport->hasPlayerGrabbedPlane);
    EXPECT_TRUE(airport->isPlaneDestroyed);
    EXPECT_FLOAT_EQ(airport->planeRemainingTimeToRepair, airport->planeRepairTime);
    const Vector3 at = Soldier().transform()->position();
    EXPECT_NEAR(at.z, Spot().z + 2.0f, 0.3f);
    EXPECT_NEAR(at.x, Spot().x, 0.3f);
    EXPECT_NEAR(at.y, 0.0f, 0.11f);
    EXPECT_EQ(cleared, std::vector<std::int32_t>{ScreenLayers::GetLayer(GameScreens::PlaneBomb)});
    EXPECT_EQ(playerCamera, 1);
}

TEST_F(PlaneMountRtbTest, WithFreePlanesThePlaneIsParkedReArmed) {
    Boot(2);
    freePlaneCounts.clear();
    KillEveryEnemy();
    ASSERT_TRUE(Landed());
    EXPECT_FALSE(airport->isPlaneDestroyed);
    EXPECT_EQ(airport->bombCount, airport->GetCurrentLevelMaxBombClamped());
    EXPECT_EQ(freePlaneCounts, std::vector<std::int32_t>{2});
    EXPECT_EQ(Iap()->GetFreePlaneCount(), 2) << "a free plane is spent at take-off only";
}

// The level ending mid-flight gives the control and the camera back.
TEST_F(PlaneMountRtbTest, LosingThePlaneMidReturnGivesTheControlBack) {
    Boot(0);
    plane->bombCount = 0;
    RunFor(3.5f);
    ASSERT_TRUE(Returning());
    Dismount();
    RunFor(0.5f);
    EXPECT_EQ(Count("control on"), 1u);
}

// Without free planes the level start's repair shortcut changes nothing and says nothing.
class SetPlaneRepairTimeTest : public PlaneMountRtbTest {};

TEST_F(SetPlaneRepairTimeTest, OnlyFreePlanesMakeTheRepairDueNow) {
    for (const int freePlanes : {0, 1}) {
        SCOPED_TRACE(freePlanes);
        StartAtAirport(freePlanes);
        airport->isPlaneDestroyed = true;
        airport->planeRemainingTimeToRepair = 12.0f;
        airport->bombCount = 0;
        int updates = 0;
        Get<ModelSignals>()->OnHqBuildingUpdated.AddListener(
            [&](const std::shared_ptr<HqBuildingVo>& b) { updates += b == airport ? 1 : 0; });
        const std::size_t linesBefore = AnalyticsLines().size();
        Level()->commandBinder->RunCommand<SetPlaneBuildingRemainingRepairTimeToZero>();
        EXPECT_EQ(updates, freePlanes);
        EXPECT_EQ(airport->planeRemainingTimeToRepair, freePlanes > 0 ? 0.0f : 12.0f);
        EXPECT_EQ(airport->bombCount, freePlanes > 0 ? airport->GetCurrentLevelMaxBombClamped() : 0);
        EXPECT_EQ(AnalyticsLines().size() > linesBefore, freePlanes > 0);
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        store = std::make_shared<MemorySaveStore>();
    }
}

}  // namespace
}  // namespace sv::test
