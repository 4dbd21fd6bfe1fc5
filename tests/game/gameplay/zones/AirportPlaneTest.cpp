#include <gtest/gtest.h>

#include "game/data/utils/GamePause.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/mounts/PlaneMount.h"
#include "platform/engine/GameObject.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

// The third level, its first tent up: the airport's granted plane repaired and loaded.
class AirportPlaneTest : public MountLevel {
protected:
    void Boot(int freePlanes) {
        StartAtAirport(freePlanes);
        ASSERT_EQ(airport->bombCount, 3);
    }
    void EnterBoardingArea() {
        for (auto* area : airport->gameObjectRef->GetComponentsInChildren<GenericBuildingInteractable>(true)) {
            if (area->interactableType() == InteractableType::AIRPORT_ENTER_PLANE) {
                Soldier().InvokeInteractableEnter(*area);
                return;
            }
        }
        ADD_FAILURE() << "the airport has no boarding area";
    }
    bool Boarded() {
        return RunUntil([this] { return Plane() != nullptr; }, 5.0f);
    }
    PlaneMount* Plane() { return dynamic_cast<PlaneMount*>(Ridden()); }
};

// A wrecked plane, one already out or one without bombs takes nobody; neither does the
// airport once every enemy is dead.
TEST_F(AirportPlaneTest, APlaneThatCannotFlyTakesNobody) {
    Boot(0);
    const std::function<void()> spoil[] = {
        [this] { airport->bombCount = 0; },
        [this] { airport->isPlaneDestroyed = true; },
        [this] { airport->hasPlayerGrabbedPlane = true; },
        [this] { LevelData().killedEnemyUnitCount = LevelData().enemyUnitCount; },
    };
    for (const auto& change : spoil) {
        const std::int32_t bombs = airport->bombCount;
        change();
        EnterBoardingArea();
        RunFor(3.0f);
        EXPECT_EQ(Ridden(), nullptr);
        EXPECT_EQ(Count("control off"), 0u);
        airport->bombCount = bombs;
    }
}

// Out of his hands from the entry to the end of the boarding; the plane takes his stick only
// once it has flown its 20 ahead, up at 10.
TEST_F(AirportPlaneTest, BoardingHoldsTheControlAndThePlaneObeysOnlyAfterItsTakeOff) {
    Boot(0);
    EnterBoardingArea();
    EXPECT_EQ(events, std::vector<std::string>{"control off"});
    EXPECT_TRUE(airport->hasPlayerGrabbedPlane);
    EnterBoardingArea();  // a second entry while boarding does nothing
    EXPECT_EQ(Count("control off"), 1u);
    GamePause::Hold("test");  // the bombs load in game time
    RunFor(5.0f);
    EXPECT_EQ(Ridden(), nullptr);
    GamePause::Release("test");
    ASSERT_TRUE(Boarded());
    EXPECT_EQ(Count("control on"), 1u);
    EXPECT_EQ(Plane()->bombCount, 3);
    EXPECT_EQ(airport->bombCount, 0);
    const float startZ = Plane()->transform()->position().z;
    EXPECT_FALSE(Plane()->allowControl);
    RunFor(3.8f);
    EXPECT_FALSE(Plane()->allowControl);
    RunFor(0.3f);
    EXPECT_TRUE(Plane()->allowControl);
    EXPECT_NEAR(Plane()->transform()->position().z, startZ + 20.0f, 0.3f);
    EXPECT_NEAR(Plane()->transform()->position().y, 10.0f, 0.3f);
}

TEST_F(AirportPlaneTest, WithoutAFreePlaneTheAirportsPlaneIsUsedUp) {
    Boot(0);
    EnterBoardingArea();
    ASSERT_TRUE(Boarded());
    EXPECT_TRUE(airport->isPlaneDestroyed);
    EXPECT_FLOAT_EQ(airport->planeRemainingTimeToRepair, airport->planeRepairTime);
}

TEST_F(AirportPlaneTest, AFreePlanePaysTheSortieAndTheAirportStaysReady) {
    Boot(1);
    EnterBoardingArea();
    ASSERT_TRUE(Boarded());
    EXPECT_FALSE(airport->isPlaneDestroyed);
    EXPECT_EQ(Iap()->GetFreePlaneCount(), 0);
    EXPECT_EQ(freePlaneCounts, (std::vector<std::int32_t>{0, 0}));
    bool spent = false;
    for (const nlohmann::json& line : AnalyticsLines()) {
        spent = spent || line.dump().find("\"Plane\"") != std::string::npos;
    }
    EXPECT_TRUE(spent) << "the spent plane is reported";
}

}  // namespace
}  // namespace sv::test
