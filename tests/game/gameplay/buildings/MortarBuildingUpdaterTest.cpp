/*
 * Boots the third level on a base config patched to hold two mortar pits, then plays the fight by
 * hand: signals start and stop the attack, and a listener records each shell with its time and
 * muzzle. The tests step the game clock and compare the recorded shells with the pace, the
 * arguments and the silence expected. The fixture has to patch the config before the level starts
 * and attach the listener after it, since the signals come from the level's own context.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {

// The shipped base with a second mortar pit beside the first, both built.
class MortarBuildingUpdaterTest : public StrikeLevel {
protected:
    struct Shell {
        float at;
        Vector3 from;
        ProjectileSpawnArgsVo args;
    };

    void SetUp() override {
        StrikeLevel::SetUp();
        Resources::ReplaceAsset(CD_PlayerHqConfig::kPath, [] {
            auto asset =
                ConfigAssetFactory<CD_PlayerHqConfig>(std::string(CD_PlayerHqConfig::kPath))();
            auto& placements =
                dynamic_cast<CD_PlayerHqConfig&>(*asset).headquartersConfigVo.buildingPlacements;
            for (const BuildingPlacement& placement : placements) {
                if (placement.placementName == "Mortar_Pit") {
                    // Copied before the push_back, which may reallocate the list and leave
                    // `placement` dangling; the break then leaves the loop before its iterators
                    // are used again.
                    BuildingPlacement second = placement;
                    second.placementName = "Mortar_Pit_2";
                    second.localPosition.x += 6.0f;
                    placements.push_back(second);
                    break;
                }
            }
            return asset;
        });
        ASSERT_TRUE(StartAt(2));
        for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
            if (building->buildingType == BuildingType::MORTAR_BUILDING) {
                building->buildingStatsVo.buildingLevel = 1;
                ++mortars;
            }
        }
        ASSERT_EQ(mortars, 2);
        // Listening starts before the wait below, so a shell fired by an idle base would be
        // recorded too.
        Get<ProjectileSignals>()->SpawnProjectile.AddListener(
            [this](const ProjectileSpawnArgsVo& args) {
                shells.push_back({Time::time(), args.muzzleStart.position, args});
            });
        RunFor(3.5f);  // the clock past the mortars' delay
    }

    void Attack() {
        cluster.clusterId = 7;
        cluster.clusterCenter = {5.0f, 0.0f, 30.0f};
        // One blank entry makes the cluster count as occupied; a new list for each call refills it
        // after a test has emptied the last one.
        cluster.soliders = std::make_shared<std::vector<ClusterSoldier>>(1);
        CombatStatus::Set(*Get<IGameModel>(), GameStatus::ON_COMBAT, true);
        Get<GameplaySignals>()->OnPlayerUnitsStartedAttacking.Dispatch(cluster);
        attackBegan = Time::time();
    }

    int mortars = 0;
    UnitClusterVo cluster;
    float attackBegan = 0.0f;
    std::vector<Shell> shells;
};

namespace {

TEST_F(MortarBuildingUpdaterTest, EachMortarShellsTheAttackedClusterAtItsOwnPace) {
    RunFor(2.0f);
    EXPECT_TRUE(shells.empty()) << "the idle army attacks nothing";
    Attack();
    RunFor(10.0f);
    // Two mortars firing at 0, 3, 6 and 9 s give 2 x 4 = 8 shells; the next pair would come at 12
    // s, past the 10 s run.
    ASSERT_EQ(shells.size(), 8u);
    std::vector<float> firstMortar;
    for (const Shell& shell : shells) {
        // The pits stand 6 units apart, so the muzzle position tells whose shell it is.
        if (Vector3::Distance(shell.from, shells.front().from) < 0.01f) {
            firstMortar.push_back(shell.at - attackBegan);
        }
        EXPECT_EQ(shell.args.bulletPoolKey, PoolKey::Bullet_Mortar);
        EXPECT_EQ(shell.args.weaponType, WeaponType::MORTAR);
        EXPECT_TRUE(shell.args.useArc);
        EXPECT_EQ(shell.args.firedTeam, 0);
        EXPECT_FLOAT_EQ(shell.args.damageChance, 1.0f);
        EXPECT_FLOAT_EQ(shell.args.range, 4.0f);
        EXPECT_NEAR(Vector3::Distance(shell.args.targetAsVector, {5.0f, 0.0f, 30.0f}), 0.0f, 1e-4f);
    }
    ASSERT_EQ(firstMortar.size(), 4u);
    const float expected[] = {0.0f, 3.0f, 6.0f, 9.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(firstMortar[i], expected[i], 0.1f) << i;
    }
}

TEST_F(MortarBuildingUpdaterTest, NothingFiresOnceTheAttackStopsOrItsClusterEmpties) {
    Attack();
    Step();
    ASSERT_EQ(shells.size(), 2u);
    Get<GameplaySignals>()->OnPlayerUnitsStoppedAttacking.Dispatch();
    // Longer than the 3 s between shots, so a mortar still firing would add to the count.
    RunFor(4.0f);
    EXPECT_EQ(shells.size(), 2u);

    Attack();
    Step();
    ASSERT_EQ(shells.size(), 4u);
    // No stop signal is sent this time: the empty list alone has to silence both mortars.
    cluster.soliders->clear();  // the list is the one the fight drops the dead from
    RunFor(4.0f);
    EXPECT_EQ(shells.size(), 4u);
}

}  // namespace
}  // namespace sv::test
