/*
 * Checks how a spawner building shows its progress, works out its spawn interval and reports the
 * choice of a unit. The fixture builds a three-level building whose level roots each carry a bar
 * and an icon, and binds it to a record from Tent. The record stays shared with the test, which
 * moves the building on by changing the level or the last spawn time there and then calling the
 * building's update methods. Results are read back from the bar's fill start, the icon's material
 * and the events kept by the recorder.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/entities/animation/EffectScripts.h"
#include "platform/engine/effects/Shapes.h"
#include "game/entities/buildings/BaseBuildingVisuals.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/engine/Time.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

// Keeps the skill events instead of writing them out.
class SkillRecorder : public LocalPublisherAnalyticsSdk {
public:
    // The event is copied, so a test can still read it after the call that sent it has returned.
    void SkillUpgraded(const SkillUpgradedEvent& event) override { events.push_back(event); }
    std::vector<SkillUpgradedEvent> events;
};

// Where a bar's fill starts before anything fills it.
constexpr float kUntouched = -5.0f;

UnitBoost Boost(TroopBoostType type, float value) { return {type, value, {}}; }

class SpawnerHqBuildingMonoTest : public HqBuildingTest {
protected:
    void SetUp() override {
        HqBuildingTest::SetUp();
        // The recorder is a member of the fixture and googletest makes a new fixture for each
        // test, so the event list starts empty every time.
        Sdk::SetAnalytics(analytics);
    }

    // Level 0 builds nothing; level 1 offers a rifleman (12 s, 2 s faster spawning and more
    // health) or a gunner (12 s, health only); level 2 a single tank (20 s).
    std::shared_ptr<SpawnerBuildingVo> Tent(int level) {
        auto vo = Record<SpawnerBuildingVo>(level);
        SpawnerUnitData rifle{PoolKey::Solider_Rifle_F, 0, WeaponType::NONE, 12.0f,
                              {Boost(TroopBoostType::SPAWN_INTERVAL, 2.0f),
                               Boost(TroopBoostType::HEALTH, 50.0f)}};
        SpawnerUnitData gunner{PoolKey::Soldier_Big_F, 0, WeaponType::NONE, 12.0f,
                               {Boost(TroopBoostType::HEALTH, 80.0f)}};
        SpawnerUnitData tank{PoolKey::Tank_1_F, 0, WeaponType::NONE, 20.0f, {}};
        // The outer position is the building level. The position within a level is the index that
        // UpdateUnitData takes: at level 1, 0 is the rifleman and 1 the gunner.
        vo->entitiesToSpawn = {{{}}, {{rifle, gunner}}, {{tank}}};
        return vo;
    }

    // Three levels, each with a progress bar and a weapon icon of two materials.
    SpawnerHqBuildingMono& Spawner() {
        return Build<SpawnerHqBuildingMono>(
            3,
            [](ObjectBuilder& level, int) {
                auto& rect = level.Add<Rectangle>();
                rect.Height = 2.0f;
                // A bar of height 2 is empty at -1 and full at 1, so a start of -5 can't be
                // mistaken for an empty bar.
                rect.FillLinearStart = {0, kUntouched, 0};
                level.Add<RectangleProgress>();
                auto& visuals = level.Add<BaseBuildingVisuals>();
                visuals.buildingWeaponIconMaterial = &level.Add<MeshRenderer>();
                // The materials stand in the same order as the units of level 1, so choosing index
                // 0 shows "Rifle" and index 1 shows "Gun".
                visuals.materials = {std::make_shared<Material>("Rifle"),
                                     std::make_shared<Material>("Gun")};
            },
            [](ObjectBuilder&, SpawnerHqBuildingMono& spawner) {
                // Both lists are filled in the order of the level roots, so that one level number
                // picks matching entries from all three.
                for (const auto& root : spawner.levelVisualRoots) {
                    spawner.spawnProgressRenderers.emplace_back(root->GetComponent<RectangleProgress>());
                    spawner.baseBuildingVisuals.emplace_back(root->GetComponent<BaseBuildingVisuals>());
                }
            });
    }
    // The ratio the bar of `level` was last filled to.
    static const Rectangle& Bar(const SpawnerHqBuildingMono& spawner, int level) {
        return *spawner.levelVisualRoots[static_cast<std::size_t>(level)]->GetComponent<Rectangle>();
    }
    static float FillStart(const SpawnerHqBuildingMono& spawner, int level) {
        return Bar(spawner, level).FillLinearStart.y;
    }
    // Turns the fill start back into a ratio. It runs from minus half the height (empty) to plus
    // half (full): with height 2, a start of 0 gives (0 + 1) / 2 = 0.5.
    static float Filled(const SpawnerHqBuildingMono& spawner, int level) {
        return (FillStart(spawner, level) + Bar(spawner, level).Height / 2.0f) / Bar(spawner, level).Height;
    }
    static std::string Icon(const SpawnerHqBuildingMono& spawner, int level) {
        return spawner.baseBuildingVisuals[static_cast<std::size_t>(level)]
            ->buildingWeaponIconMaterial->sharedMaterial()
            ->name();
    }

    std::shared_ptr<SkillRecorder> analytics = std::make_shared<SkillRecorder>();
};

TEST_F(SpawnerHqBuildingMonoTest, ShowsNoProgressAtLevelZeroAndSpawnsAtOnceAfterAnUpgrade) {
    auto& spawner = Spawner();
    const auto vo = Tent(0);
    spawner.SetVo(vo);
    Engine::Step(0.5f);
    spawner.UpdateVisuals();
    EXPECT_FLOAT_EQ(FillStart(spawner, 0), kUntouched);

    vo->buildingStatsVo.buildingLevel = 1;
    spawner.OnUnitVoUpdated();
    EXPECT_FLOAT_EQ(vo->lastSpawnTime, -100.0f);
    spawner.UpdateVisuals();
    // The last spawn now lies so far back that more than the 12 s interval has passed. The ratio
    // is not cut off at 1, and the bar of level 2 stays untouched.
    EXPECT_GT(Filled(spawner, 1), 1.0f);
    EXPECT_FLOAT_EQ(FillStart(spawner, 2), kUntouched);

    // Half way through the interval the bar is half full.
    vo->lastSpawnTime = Time::time() - 6.0f;
    // 6 s of the 12 s interval have passed, which gives 0.5.
    spawner.UpdateVisuals();
    EXPECT_NEAR(Filled(spawner, 1), 0.5f, 1e-4f);
}

TEST_F(SpawnerHqBuildingMonoTest, ChosenSpawnReductionsAddUpUntilCleared) {
    auto& spawner = Spawner();
    const auto vo = Tent(1);
    spawner.SetVo(vo);
    EXPECT_TRUE(spawner.HasUgradeSelection());
    EXPECT_FLOAT_EQ(spawner.GetSpawnInterval(), 12.0f);

    // Only the spawn-interval boosts of a choice are kept.
    spawner.UpdateUnitData(1);
    // The gunner brings health only, so nothing is kept from this choice and the interval stays at
    // 12 s, though the unit, the selection and the icon do change.
    EXPECT_FLOAT_EQ(spawner.GetSpawnInterval(), 12.0f);
    EXPECT_TRUE(spawner.GetActiveUnitBoosts().empty());
    EXPECT_EQ(vo->buildingStatsVo.selectionID, 1);
    EXPECT_EQ(spawner.unitToSpawnData.unitKey, PoolKey::Soldier_Big_F);
    EXPECT_EQ(Icon(spawner, 1), "Gun");

    spawner.UpdateUnitData(0);
    // Choosing the same unit again adds its boost a second time instead of replacing it: 2 + 2 = 4
    // s off, leaving 12 - 4 = 8 s.
    spawner.UpdateUnitData(0);
    EXPECT_FLOAT_EQ(spawner.GetSpawnTimeReduction(), 4.0f);
    EXPECT_FLOAT_EQ(spawner.GetSpawnInterval(), 8.0f);
    EXPECT_EQ(Icon(spawner, 1), "Rifle");

    spawner.ClearUpgrades();
    EXPECT_FLOAT_EQ(spawner.GetSpawnInterval(), 12.0f);

    // Taken from the pool again, a building starts with no boosts.
    spawner.UpdateUnitData(0);
    spawner.OnGetFromPool();
    EXPECT_TRUE(spawner.GetActiveUnitBoosts().empty());

    // Level 2 has a single unit, so there is nothing to choose between. The answer follows the
    // record at once, without OnUnitVoUpdated.
    vo->buildingStatsVo.buildingLevel = 2;
    EXPECT_FALSE(spawner.HasUgradeSelection());
}

TEST_F(SpawnerHqBuildingMonoTest, ReductionsPastTheIntervalStopAtATenthOfASecond) {
    auto& spawner = Spawner();
    spawner.SetVo(Tent(1));
    for (int i = 0; i < 7; ++i) {
        spawner.UpdateUnitData(0);
    }
    // Seven choices of 2 s add up to 14, which would make the interval 12 - 14 = -2 s. The lower
    // limit applies to the interval only; the sum of reductions keeps its full value.
    EXPECT_FLOAT_EQ(spawner.GetSpawnTimeReduction(), 14.0f);
    EXPECT_FLOAT_EQ(spawner.GetSpawnInterval(), SpawnerHqBuildingMono::kMinSpawnInterval);
}

TEST_F(SpawnerHqBuildingMonoTest, EachChoiceSendsTheSkillUpgradedEvent) {
    auto& spawner = Spawner();
    spawner.SetVo(Tent(1));
    spawner.UpdateUnitData(1);
    // An assertion that ends the test is needed here, because the next line reads the first event.
    ASSERT_EQ(analytics->events.size(), 1u);
    const SkillUpgradedEvent& event = analytics->events[0];
    EXPECT_EQ(event.skillId, "Unit 1");
    EXPECT_EQ(event.skillName, "Upgrade Unit");
    // Both levels in the event are the same: choosing a unit does not raise the building's level.
    EXPECT_EQ(event.currentLevel, 1);
    EXPECT_EQ(event.newLevel, 1);
}

}  // namespace
}  // namespace sv
