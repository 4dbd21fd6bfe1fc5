#include <gtest/gtest.h>

#include "framework/command/IMVCCommandBinder.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/gameplay/buildings/OverrideAirportBuildingLevelAfterPurchaseCommand.h"
#include "game/gameplay/buildings/OverrideNukeBuildingLevelAfterPurchaseCommand.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

// The grants ask for the strike tutorials only on a device that has not been through them.
class NukeBuildingGrantTest : public StrikeLevel {
protected:
    void SetUp() override {
        StrikeLevel::SetUp();
        tutorialsSeen = false;
    }
};

constexpr auto SILO = BuildingType::NUKE_BUILDING;
constexpr auto AIRPORT = BuildingType::AIRPORT_BUILDING;

// The first tent's rise gives the silo its first level from the second level on and the
// airport from the third, each inside the tent's chain: the silo's own chain runs, complete,
// before the tent's chain goes on to the airport.
TEST_F(NukeBuildingGrantTest,
       TheFirstTentGrantsTheSiloFromTheSecondLevelAndTheAirportFromTheThird) {
    struct Case {
        int levelIndex;
        std::int32_t silo;
        std::int32_t airport;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.levelIndex);
        ASSERT_TRUE(StartAt(c.levelIndex));
        EXPECT_EQ(LevelOf(SILO), 0) << "nothing before the tent";
        EXPECT_EQ(LevelOf(AIRPORT), 0);
        events.clear();
        RaiseFirstTent();
        EXPECT_EQ(LevelOf(SILO), c.silo);
        EXPECT_EQ(LevelOf(AIRPORT), c.airport);
        EXPECT_EQ(Count("pan Nuke_Silo"), static_cast<std::size_t>(c.silo));
        EXPECT_EQ(Count("nuke tutorial"), static_cast<std::size_t>(c.silo));
        EXPECT_EQ(Count("pan Airfield"), static_cast<std::size_t>(c.airport));
        EXPECT_EQ(Count("airport tutorial"), static_cast<std::size_t>(c.airport));
        if (c.airport == 1) {
            EXPECT_LT(IndexOf("level Tent_North"), IndexOf("level Nuke_Silo"));
            EXPECT_LT(IndexOf("nuke tutorial"), IndexOf("level Airfield"));
            const auto airport = std::dynamic_pointer_cast<AirportHqBuildingVo>(Building(AIRPORT));
            EXPECT_TRUE(airport->isPlaneDestroyed) << "repaired on the next tick";
            EXPECT_EQ(airport->bombCount, airport->GetCurrentLevelMaxBombClamped() - 1);
        }
        if (c.silo == 1) {
            const auto silo = std::dynamic_pointer_cast<NukeBuildingVo>(Building(SILO));
            EXPECT_FLOAT_EQ(silo->remainingTimeToNextFire, 0.1f);
        }
        NewDevice();
    }
}

// The chain replays at every level start: a building already granted is left alone, one
// still at level 0 gets its grant.
TEST_F(NukeBuildingGrantTest, TheReplayAtTheLevelStartGrantsOnlyWhatIsStillUnbuilt) {
    ASSERT_TRUE(StartAt(2));
    RaiseFirstTent();
    ASSERT_EQ(LevelOf(SILO), 1);
    Building(AIRPORT)->buildingStatsVo.buildingLevel = 0;
    events.clear();
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(InitializeLevelCommand::lastOutcome().restored);
    EXPECT_EQ(LevelOf(SILO), 1);
    EXPECT_EQ(LevelOf(AIRPORT), 1);
    EXPECT_EQ(Count("pan Nuke_Silo"), 0u);
    EXPECT_EQ(Count("pan Airfield"), 1u);
}

// Free nukes on the second level with no tent: both tutorials (the airport's only with free
// planes) and the silo ready a tenth of a second after the start.
TEST_F(NukeBuildingGrantTest, FreeNukesOnTheSecondLevelGrantTheSiloAtTheStart) {
    struct Case {
        int freePlanes;
        std::int32_t airport;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.freePlanes);
        ASSERT_TRUE(StartAt(1, 2, c.freePlanes));
        EXPECT_EQ(LevelOf(SILO), 1);
        EXPECT_EQ(LevelOf(AIRPORT), c.airport);
        EXPECT_GE(Count("nuke tutorial"), 1u);
        EXPECT_EQ(Count("airport tutorial") > 0, c.freePlanes > 0);
        EXPECT_EQ(Count("pan Nuke_Silo"), 1u);
        const auto silo = std::dynamic_pointer_cast<NukeBuildingVo>(Building(SILO));
        EXPECT_NEAR(silo->remainingTimeToNextFire, 0.1f, 0.02f) << "one frame has passed";
        NewDevice();
    }
}

// Free nukes or planes bought during one of the first two levels grant an unbuilt building;
// later levels are left alone, and a base without a silo says so.
TEST_F(NukeBuildingGrantTest, PurchasesGrantUnbuiltBuildingsOnTheFirstTwoLevels) {
    struct Case {
        int levelIndex;
        std::int32_t levelAfter;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.levelIndex);
        ASSERT_TRUE(StartAt(c.levelIndex));
        const auto binder = Get<IMVCCommandBinder>();
        binder->RunCommand<OverrideNukeBuildingLevelAfterPurchaseCommand>();
        binder->RunCommand<OverrideAirportBuildingLevelAfterPurchaseCommand>();
        EXPECT_EQ(LevelOf(SILO), c.levelAfter);
        EXPECT_EQ(LevelOf(AIRPORT), c.levelAfter);
        EXPECT_EQ(Count("pan Nuke_Silo"), static_cast<std::size_t>(c.levelAfter));
        EXPECT_EQ(Count("nuke tutorial") > 0, c.levelAfter == 1);
        EXPECT_EQ(Count("airport tutorial") > 0, c.levelAfter == 1);
        NewDevice();
    }

    ASSERT_TRUE(StartAt(1));
    Get<IRuntimeHqModel>()->RemoveBuilding(Building(SILO));
    log->Clear();
    Get<IMVCCommandBinder>()->RunCommand<OverrideNukeBuildingLevelAfterPurchaseCommand>();
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Nuke Building null"});
}

}  // namespace
}  // namespace sv::test
