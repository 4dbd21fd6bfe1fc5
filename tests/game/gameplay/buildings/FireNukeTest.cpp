#include <gtest/gtest.h>

#include <vector>

#include "game/data/config/CD_Prefabs.h"
#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "game/gameplay/buildings/BuildingPanCommand.h"
#include "game/gameplay/buildings/FireNukeCommand.h"
#include "game/gameplay/buildings/InstantFireNukeCommand.h"
#include "platform/engine/Resources.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

UnitClusterVo ClusterOf(int units, const Vector3& centre, bool fighters = true) {
    UnitClusterVo cluster;
    cluster.clusterCenter = centre;
    cluster.soliders = std::make_shared<std::vector<ClusterSoldier>>();
    for (int i = 0; i < units; ++i) {
        auto unit = std::make_shared<UnitVo>();
        unit->isCombatUnit = fighters;
        cluster.soliders->push_back({Ref<Behaviour>(), unit});
    }
    return cluster;
}

// The largest cluster holding a fighter, the nearer of equally large ones; the origin when no
// cluster holds one.
TEST(FireNukeTargetTest, TheLargestFightingClusterIsTheTarget) {
    struct Case {
        const char* what;
        std::vector<UnitClusterVo> clusters;
        Vector3 target;
    };
    const Vector3 from{0.0f, 5.0f, 0.0f};
    const std::vector<Case> cases = {
        {"equal sizes: the nearer",
         {ClusterOf(8, {0, 0, 30}), ClusterOf(8, {0, 0, 20})},
         {0, 0, 20}},
        {"nine far beat eight near",
         {ClusterOf(8, {0, 0, 10}), ClusterOf(9, {0, 0, 80})},
         {0, 0, 80}},
        {"no fighters anywhere", {ClusterOf(8, {4, 0, 10}, false), UnitClusterVo{}}, {0, 0, 0}},
        {"no clusters", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(Vector3::Distance(FireNukeCommand::TargetOf(c.clusters, from), c.target), 1e-4f);
    }
}

// The second level, its first tent up: the silo was granted and is ready.
class FireNukeTest : public StrikeLevel {
protected:
    void SetUp() override {
        StrikeLevel::SetUp();
        ServeData();
        ASSERT_TRUE(StartAt(1, freeNukes));
        RaiseFirstTent();
        silo = std::dynamic_pointer_cast<NukeBuildingVo>(Building(BuildingType::NUKE_BUILDING));
        ASSERT_TRUE(silo);
        ASSERT_EQ(silo->buildingStatsVo.buildingLevel, 1);
        RunFor(BuildingPanCommand::kPanSeconds + 0.5f);  // the granted silo's pan holds the control
        events.clear();
    }
    // A tight group of enemies far larger than any of the section's, a boss among them, and a
    // friendly soldier beside them.
    void GatherTarget() {
        for (int i = 0; i < 5; ++i) {
            grunts.push_back(AddEnemy(
                kTarget + Vector3{static_cast<float>(i % 3), 0.0f, static_cast<float>(i / 3)}));
        }
        boss = AddEnemy(kTarget + Vector3{1.0f, 0.0f, -1.0f});
        boss->unitStatsVo.isBoss = true;
        boss->unitStatsVo.maxHealth = 5000;
        boss->unitStatsVo.SetCurrentHealth(5000);
        friendly = AddUnit(PoolKey::Solider_Rifle_F, kTarget + Vector3{-2.0f, 0.0f, 0.0f});
        Recluster();
        Step();
    }
    void Fire() { Get<GameplaySignals>()->OnNukeUIReadyClick.Dispatch(); }
    // What a variant serves over the shipped data before the level starts.
    virtual void ServeData() {}

    static constexpr Vector3 kTarget{6.0f, 0.0f, 40.0f};
    int freeNukes = 0;
    std::shared_ptr<NukeBuildingVo> silo;
    std::vector<std::shared_ptr<UnitVo>> grunts;
    std::shared_ptr<UnitVo> boss;
    std::shared_ptr<UnitVo> friendly;
};

TEST_F(FireNukeTest, TheNukeWipesOutTheLargestClusterAndSparesFriends) {
    GatherTarget();
    const int friendlyHealth = friendly->unitStatsVo.currentHealth();
    Fire();
    RunFor(FireNukeCommand::kFlightSeconds + 0.1f);
    for (const auto& grunt : grunts) {
        EXPECT_TRUE(grunt->unitStatsVo.isDead());
    }
    EXPECT_EQ(boss->unitStatsVo.currentHealth(), 4000) << "a boss loses 1000";
    EXPECT_EQ(friendly->unitStatsVo.currentHealth(), friendlyHealth);
}

// The control goes from the launch to the end of the explosion; the missile is on its way
// before the button's click is announced.
TEST_F(FireNukeTest, TheControlIsHeldFromTheLaunchToTheExplosionsEnd) {
    Fire();
    const std::vector<std::string> launch = {"control off", "fired", "button"};
    EXPECT_EQ(events, launch);
    RunFor(FireNukeCommand::kFlightSeconds + 0.1f);
    EXPECT_EQ(Count("exploded"), 1u);
    EXPECT_EQ(Count("control on"), 0u);
    RunFor(3.0f);  // the shipped explosion's duration
    EXPECT_EQ(Count("control on"), 1u);
    EXPECT_EQ(events.back(), "control on");
}

TEST_F(FireNukeTest, WithoutAFreeNukeTheSiloWaitsItsTimerAndTenSeconds) {
    Fire();
    EXPECT_FLOAT_EQ(silo->remainingTimeToNextFire, 45.0f + 10.0f);
    EXPECT_EQ(Iap()->GetFreeNukeCount(), 0);
}

class FireFreeNukeTest : public FireNukeTest {
protected:
    void SetUp() override {
        freeNukes = 1;
        FireNukeTest::SetUp();
    }
};

TEST_F(FireFreeNukeTest, AFreeNukeIsSpentAndTheSiloIsReadyFiveSecondsLater) {
    std::vector<std::int32_t> announced;
    Get<ModelSignals>()->OnFreeNukeConsumableChanged.AddListener(
        [&announced](std::int32_t count) { announced.push_back(count); });
    Fire();
    EXPECT_EQ(Iap()->GetFreeNukeCount(), 0);
    EXPECT_EQ(announced, std::vector<std::int32_t>{0});
    EXPECT_FLOAT_EQ(silo->remainingTimeToNextFire, 5.0f);
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(silo->remainingTimeToNextFire, 0.0f);
}

// A build without the explosion's template still deals the damage, and gives the control,
// the camera and the clusters back as the nuke lands.
class FireNukeWithoutExplosionTest : public FireNukeTest {
protected:
    void ServeData() override {
        Resources::ReplaceAsset(CD_Prefabs::kPath, [] {
            auto asset = ConfigAssetFactory<CD_Prefabs>(CD_Prefabs::kPath)();
            std::erase_if(dynamic_cast<CD_Prefabs&>(*asset).prefabList, [](const auto& prefab) {
                return prefab && prefab->template GetComponent<NukeBombExplosion>() != nullptr;
            });
            return asset;
        });
    }
};

TEST_F(FireNukeWithoutExplosionTest, TheControlComesBackAsTheNukeLands) {
    GatherTarget();
    int recounts = 0;
    Get<GameplaySignals>()->CalculateEnemyClusters.AddListener([&recounts] { ++recounts; });
    Fire();
    RunFor(FireNukeCommand::kFlightSeconds - 0.1f);
    EXPECT_EQ(Count("control on"), 0u);
    const int recountsInFlight = recounts;
    RunFor(0.2f);
    EXPECT_EQ(Count("control on"), 1u);
    EXPECT_EQ(Count("exploded"), 0u);
    EXPECT_GT(recounts, recountsInFlight);
    EXPECT_EQ(boss->unitStatsVo.currentHealth(), 4000);
}

// The missile's visual is back on the silo 2 s of real time after the launch, a paused game
// or not; leaving the level mid-flight gives the control back and leaves nothing behind.
TEST_F(FireNukeTest, TheSiloShowsItsMissileAgainAfterTwoRealSeconds) {
    auto* view = InstantFireNukeCommand::FindSilo(*Get<IRuntimeHqModel>());
    ASSERT_NE(view, nullptr);
    Fire();
    ASSERT_FALSE(view->nukeRoot->gameObject()->activeSelf());
    GamePause::Hold("test");
    RunFor(2.1f);
    EXPECT_TRUE(view->nukeRoot->gameObject()->activeSelf());
    GamePause::Release("test");
    CloseApp();
    EXPECT_EQ(Count("control on"), 1u);
}

}  // namespace
}  // namespace sv::test
