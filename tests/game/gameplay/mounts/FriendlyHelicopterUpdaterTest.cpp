/*
 * Checks how a friendly helicopter picks its destination, first through the bare distance function
 * and then in a running level. The level test delivers clusters by signal, switches the combat
 * status on and only then adds the helicopter, so what it reads afterwards comes from the clusters
 * already held. An enemy helicopter added in the same fight serves as the counterexample.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/ext/EntityVoExt.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/mounts/FriendlyHelicopterUpdaterCommand.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

// With zero units the member list is empty but still allocated, so a cluster without members
// differs from one without a list.
UnitClusterVo ClusterAt(const Vector3& centre, int units = 2) {
    UnitClusterVo cluster;
    cluster.clusterCenter = centre;
    cluster.soliders = std::make_shared<std::vector<ClusterSoldier>>(units);
    return cluster;
}

// Nearest by straight-line distance, whatever its members; the first of equally near ones.
TEST(FriendlyHelicopterTargetTest, TheNearestClusterCentreOrTheOrigin) {
    struct Case {
        const char* what;
        std::vector<UnitClusterVo> clusters;
        Vector3 target;
    };
    // The height of 12 counts in the distances: the centre 20 away on the ground is about 23.3
    // away, the one at 30 about 32.3 and the one at 10 about 15.6. In the tie both are about 23.3
    // away, so list order decides.
    const Vector3 from{0.0f, 12.0f, 0.0f};
    const std::vector<Case> cases = {
        {"no list", {}, {0, 0, 0}},
        {"the nearest", {ClusterAt({0, 0, 30}), ClusterAt({0, 0, 20})}, {0, 0, 20}},
        {"an empty one counts", {ClusterAt({0, 0, 30}), ClusterAt({10, 0, 0}, 0)}, {10, 0, 0}},
        {"the first of a tie", {ClusterAt({0, 0, 20}), ClusterAt({20, 0, 0})}, {0, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 target =
            FriendlyHelicopterUpdaterCommand::NearestClusterCentre(c.clusters, from);
        EXPECT_LT(Vector3::Distance(target, c.target), 1e-4f);
    }
}

using FriendlyHelicopterUpdaterTest = StrikeLevel;

// During a fight the helicopter flies to the nearest of the clusters delivered last, even
// one whose members are all dead; an enemy helicopter is left to itself.
TEST_F(FriendlyHelicopterUpdaterTest, DuringAFightTheLastDeliveredClustersStand) {
    ASSERT_TRUE(StartAt(0));
    const Vector3 spot{4.0f, 0.0f, 10.0f};
    UnitClusterVo dead = ClusterAt({6.0f, 0.0f, 12.0f});
    for (ClusterSoldier& member : *dead.soliders) {
        member.unitVo = std::make_shared<UnitVo>();  // no health left
    }
    // The near cluster comes second, so taking the first entry would fail. From (4, 12, 10) it is
    // about 12.3 away, against about 90 for the other.
    const std::vector<UnitClusterVo> delivered = {ClusterAt({60.0f, 0.0f, 80.0f}), dead};
    Get<GameplaySignals>()->OnEnemyClustersCalculated.Dispatch(delivered);
    CombatStatus::Set(*Get<IGameModel>(), GameStatus::ON_COMBAT, true);
    int requests = 0;
    // Added after the delivery and the status change, so the count covers only requests raised
    // from here on, while the helicopter is added.
    Get<GameplaySignals>()->RequestCalculateEnemyClusters.AddListener([&requests] { ++requests; });

    const auto friendly = AddUnit(PoolKey::Helicopter_1_F, spot + Vector3{0.0f, 12.0f, 0.0f});
    auto* helicopter = Component<HelicopterUnit>(friendly);
    ASSERT_NE(helicopter, nullptr);
    EXPECT_EQ(requests, 0);
    EXPECT_LT(Vector3::Distance(helicopter->aiFeatures.destination, {6.0f, 0.0f, 12.0f}), 1e-4f);
    EXPECT_EQ(Enum<AIFlags>::ToNumber(helicopter->aiFeatures.aiFlags), 92);
    EXPECT_FALSE(helicopter->detectedEntities().empty());

    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(
        Get<IEntityDataModel>()->GetDataFor(PoolKey::Helicopter_1_F));
    const auto enemy = EntityVoExt::CloneNewInstance(templateVo, *Get<IRandom>(), "");
    // Team and position are set before AddUnit because the checks below follow it without a Step.
    enemy->team = 1;
    enemy->cachedPosition = spot;
    Get<IRuntimeUnitModel>()->AddUnit(enemy);
    auto* hostile = Component<HelicopterUnit>(enemy);
    ASSERT_NE(hostile, nullptr);
    EXPECT_NE(Enum<AIFlags>::ToNumber(hostile->aiFeatures.aiFlags), 92);
    EXPECT_FALSE(enemy->canEngageNonThreatUnits);
    EXPECT_TRUE(hostile->detectedEntities().empty());
}

}  // namespace
}  // namespace sv::test
