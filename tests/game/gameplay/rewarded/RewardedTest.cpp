#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/currency/MagnetCurrencyDetector.h"
#include "game/gameplay/buildings/BuildingPanCommand.h"
#include "game/gameplay/rewarded/RewardedDropBoxCommand.h"
#include "game/services/frontends/AdManager.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

// The third level with its first tent up: the silo and the airport stand, the player owns
// nothing, and a video pays unless the test says otherwise.
class RewardedTest : public StrikeLevel {
protected:
    void SetUp() override {
        StrikeLevel::SetUp();
        ASSERT_TRUE(StartAt(2));
        RaiseFirstTent();
        RunFor(2 * BuildingPanCommand::kPanSeconds + 0.5f);
        AdManager::debug_no_ads = true;
        seen = AnalyticsLines().size();
    }
    void TearDown() override {
        AdManager::debug_no_ads = false;
        StrikeLevel::TearDown();
    }
    // The publisher events written since the last call, by type.
    std::vector<nlohmann::json> NewEvents(const std::string& type) {
        const auto lines = AnalyticsLines();
        std::vector<nlohmann::json> found;
        for (std::size_t i = seen; i < lines.size(); ++i) {
            if (lines[i].value("event", "") == type || lines[i].value("type", "") == type) {
                found.push_back(lines[i]);
            }
        }
        return found;
    }
    BaseUnitMono& Soldier() { return *Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer()); }
    std::shared_ptr<AirportHqBuildingVo> Airport() {
        return std::dynamic_pointer_cast<AirportHqBuildingVo>(Building(BuildingType::AIRPORT_BUILDING));
    }

    std::size_t seen = 0;
};

struct Case {
    const char* what;
    std::function<void()> request;
    const char* source;
    const char* placement;
    std::function<bool()> granted;
};

// Each battlefield reward through the real ad flow: the placement it sets, the reward-video
// event of its source at the next level's number with its one item, and the grant; a refused
// video grants and reports nothing.
TEST_F(RewardedTest, EachRewardIsGrantedOnlyForAWatchedVideo) {
    int spawned = 0, nukes = 0, watched = 0, drops = 0;
    auto& gameplay = *Get<GameplaySignals>();
    gameplay.OnAirSupportSpawned.AddListener([&] { ++spawned; });
    gameplay.OnNukeButtonClick.AddListener([&] { ++nukes; });
    gameplay.OnHealthRewardedWatched.AddListener([&] { ++watched; });
    gameplay.SpawnDropBoxAt.AddListener([&](const Stored<Vector3>&, std::int32_t count, bool open) {
        drops += count == RewardedDropBoxCommand::kTags && open ? 1 : 0;
    });
    const auto airport = Airport();
    ASSERT_TRUE(airport) << "the airport of the third level";
    const std::vector<Case> cases = {
        {"air support", [&] { Get<GameplaySignals>()->RewardedAirsupport.Dispatch(); },
         "air_support", "power_up", [&] { return spawned == 1; }},
        {"supply drop", [&] { Get<GameplaySignals>()->RewardedDropBox.Dispatch(); },
         "drop_box", "power_up", [&] { return drops == 1; }},
        {"nuke", [&] { Get<GameplaySignals>()->RewardedRearmNuke.Dispatch(); },
         "nuke", "power_up", [&] { return nukes == 1; }},
        {"revive",
         [&] {
             auto& stats = Soldier().unitVo()->unitStatsVo;
             stats.SetCurrentHealth(stats.maxHealth / 20);
             Get<GameplaySignals>()->OnRewardedHealthClick.Dispatch();
         },
         "health", "revive",
         [&] {
             const auto& stats = Soldier().unitVo()->unitStatsVo;
             return watched == 1 && stats.currentHealth() == stats.maxHealth;
         }},
        {"plane",
         [&] {
             airport->bombCount = 0;
             airport->isPlaneDestroyed = true;
             airport->planeRemainingTimeToRepair = 12.0f;
             Get<GameplaySignals>()->RewardedRepairRearmPlane.Dispatch();
         },
         "plane", "power_up",
         [&] {
             const auto* mono = airport->gameObjectRef->GetComponent<AirportHqBuildingMono>();
             return airport->bombCount == airport->GetCurrentLevelMaxBombClamped() &&
                    airport->bombCount > 0 && !airport->isPlaneDestroyed &&
                    airport->planeRemainingTimeToRepair == 0.0f &&
                    Vector3::Distance(Soldier().transform()->position(), mono->planeSpawnPos()) < 1e-3f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdManager::debug_no_ads = false;  // no video is ready: refused
        c.request();
        Step(2);
        EXPECT_FALSE(c.granted());
        EXPECT_TRUE(NewEvents("reward_video_collected").empty());

        AdManager::debug_no_ads = true;
        c.request();
        Step(2);
        EXPECT_EQ(AdManager::lastRewardedPlacement(), c.placement);
        EXPECT_TRUE(c.granted());
        const auto rewards = NewEvents("reward_video_collected");
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0]["reward"]["name"], c.source);
        EXPECT_EQ(rewards[0]["level"], 3);
        const auto& items = rewards[0]["reward"]["product"]["items"];
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]["name"], c.source);
        seen = AnalyticsLines().size();
    }
}

// An owned air support is spent instead of the video: one fewer, its economy event and the
// reward-video event, and the strike.
TEST_F(RewardedTest, AnOwnedAirSupportIsSpentWithoutAVideo) {
    Get<IIAPModel>()->SetAirSupport(2);
    AdManager::debug_no_ads = false;  // a video would be refused
    int spawned = 0;
    Get<GameplaySignals>()->OnAirSupportSpawned.AddListener([&] { ++spawned; });
    Get<GameplaySignals>()->RewardedAirsupport.Dispatch();
    Step(2);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(Get<IIAPModel>()->GetAirSupports(), 1);
    const auto spent = NewEvents("economy");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["placement"], "air_support");
    EXPECT_EQ(NewEvents("reward_video_collected").size(), 1u);
}

// The magnet reaches further and reports no reward video; without its detector nothing is
// spent.
TEST_F(RewardedTest, TheMagnetExtendsTheDetectorAndSpendsNothingWithoutOne) {
    auto* detector = Soldier().gameObject()->GetComponentInChildren<MagnetCurrencyDetector>();
    ASSERT_NE(detector, nullptr);
    Get<IIAPModel>()->SetMagnet(1);
    Get<GameplaySignals>()->RewardedMagnet.Dispatch();
    Step(2);
    EXPECT_TRUE(detector->isExtended);
    EXPECT_EQ(Get<IIAPModel>()->GetMagnets(), 0);
    EXPECT_TRUE(NewEvents("reward_video_collected").empty());

    Object::DestroyImmediate(detector->gameObject());
    Get<IIAPModel>()->SetMagnet(1);
    Get<GameplaySignals>()->RewardedMagnet.Dispatch();
    Step(2);
    EXPECT_EQ(Get<IIAPModel>()->GetMagnets(), 1) << "nothing to extend, nothing spent";
}

// A box lands by the dispenser, or at the player once he is more than 10 past it.
TEST(RewardedDropBoxLandingTest, ByTheDispenserOrAtAPlayerFarAhead) {
    const Vector3 dispenser{3.0f, 0.0f, 5.0f};
    EXPECT_EQ(RewardedDropBoxCommand::LandingPoint({1.0f, 0.0f, 15.0f}, dispenser), (Vector3{3.0f, 0.0f, 7.0f}));
    EXPECT_EQ(RewardedDropBoxCommand::LandingPoint({1.0f, 0.0f, 15.01f}, dispenser), (Vector3{1.0f, 0.0f, 15.01f}));
}

// A video still playing when the level is won pays nothing once it ends.
TEST_F(RewardedTest, AnAnswerAfterTheLevelEndedGrantsNothing) {
    AdManager::debug_no_ads = false;
    if (!Sdk::ads().IsInitialized()) {
        Sdk::ads().Initialize([](auto&&...) {});
    }
    for (int frame = 0; frame < 1200 && !Sdk::ads().IsRewardedReady(); ++frame) {
        Step(1);
    }
    ASSERT_TRUE(Sdk::ads().IsRewardedReady());
    int watched = 0;
    Get<GameplaySignals>()->OnHealthRewardedWatched.AddListener([&] { ++watched; });
    auto& stats = Soldier().unitVo()->unitStatsVo;
    stats.SetCurrentHealth(stats.maxHealth / 20);
    Get<GameplaySignals>()->OnRewardedHealthClick.Dispatch();
    Step(1);
    ASSERT_TRUE(Sdk::ads().IsFullScreenAdShowing());
    Get<LevelSignals>()->LevelSuccess.Dispatch();
    for (int frame = 0; frame < 60 * 60 && Sdk::ads().IsFullScreenAdShowing(); ++frame) {
        Step(1);
    }
    ASSERT_FALSE(Sdk::ads().IsFullScreenAdShowing()) << "the video ends";
    Step(2);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(stats.currentHealth(), stats.maxHealth / 20);
    EXPECT_TRUE(NewEvents("reward_video_collected").empty());
}

}  // namespace
}  // namespace sv::test
