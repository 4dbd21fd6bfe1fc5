/*
 * Checks how the airport's plane is repaired and reloaded as game time passes. Each test writes
 * the plane's state straight into the airport's data, steps frames and reads the same object back,
 * so the level's own updates do the work in between.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

// The third level, its first tent up: the airport was granted with a wreck to repair.
class AirportBuildingUpdaterTest : public StrikeLevel {
protected:
    void SetUp() override {
        StrikeLevel::SetUp();
        ASSERT_TRUE(StartAt(2));
        // The tent must be up before the lookup, since raising it grants the airport.
        RaiseFirstTent();
        airport = std::dynamic_pointer_cast<AirportHqBuildingVo>(
            Building(BuildingType::AIRPORT_BUILDING));
        ASSERT_TRUE(airport);
        ASSERT_EQ(airport->buildingStatsVo.buildingLevel, 1);
    }
    // Matches the quoted word anywhere in a line and counts the whole file, so tests compare with
    // an earlier count.
    static std::size_t PlaneEvents() {
        std::size_t count = 0;
        for (const nlohmann::json& line : AnalyticsLines()) {
            count += line.dump().find("\"plane\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<AirportHqBuildingVo> airport;
};

TEST_F(AirportBuildingUpdaterTest, TheGrantedPlaneIsRepairedOnTheNextTickWithAFullLoad) {
    const std::int32_t maximum = airport->GetCurrentLevelMaxBombClamped();
    ASSERT_EQ(maximum, 3);
    // Starts one bomb short, 2 of 3, so a refill is visible.
    ASSERT_EQ(airport->bombCount, maximum - 1);
    const std::size_t before = PlaneEvents();
    Step();
    EXPECT_FALSE(airport->isPlaneDestroyed);
    EXPECT_EQ(airport->bombCount, maximum);
    EXPECT_EQ(PlaneEvents(), before + 1) << "the repaired plane is reported once";
    RunFor(1.0f);
    EXPECT_EQ(PlaneEvents(), before + 1);
}

TEST_F(AirportBuildingUpdaterTest, ALostPlaneIsBackAfterItsRepairTimeOfGameTime) {
    // Clears the granted wreck first, so the loss set below is a new one.
    Step();
    ASSERT_FLOAT_EQ(airport->planeRepairTime, 20.0f);
    airport->isPlaneDestroyed = true;
    airport->planeRemainingTimeToRepair = airport->planeRepairTime;
    airport->bombCount = 0;
    // 19.9 s is 1194 frames, 6 short of the 1200 that 20 s takes. The paused 60 would finish the
    // repair if they counted; the last 12 do.
    RunFor(19.9f);
    EXPECT_TRUE(airport->isPlaneDestroyed);
    EXPECT_EQ(airport->bombCount, 0);
    GamePause::Hold("test");  // a paused game repairs nothing
    RunFor(1.0f);
    EXPECT_TRUE(airport->isPlaneDestroyed);
    GamePause::Release("test");
    RunFor(0.2f);
    EXPECT_FALSE(airport->isPlaneDestroyed);
    EXPECT_EQ(airport->bombCount, 3);
}

// The plane in the air keeps its own load; the one on the ground gains a level-up's bombs
// at once.
TEST_F(AirportBuildingUpdaterTest, OnlyThePlaneOnTheGroundIsRefilled) {
    Step();
    airport->hasPlayerGrabbedPlane = true;
    airport->bombCount = 1;
    RunFor(2.0f);
    EXPECT_EQ(airport->bombCount, 1);
    airport->hasPlayerGrabbedPlane = false;
    Step();
    EXPECT_EQ(airport->bombCount, 3);
    // Level 2 raises the maximum from 3 to 4.
    airport->buildingStatsVo.buildingLevel = 2;
    Step();
    EXPECT_EQ(airport->bombCount, 4);
}

}  // namespace
}  // namespace sv::test
