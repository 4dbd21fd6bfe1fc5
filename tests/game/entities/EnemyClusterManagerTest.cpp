/*
 * Puts units on the battlefield by hand, fires the level's signals and checks both the clusters
 * that come back and the outline drawn around them. Enemy() spawns a unit and adds it to the unit
 * model, and Request() starts the level and asks for clusters. The answer travels from the view
 * through the mediator and a gameplay signal into published. OnRing() then picks out the part of
 * the outline that follows a circle round a cluster.
 */
#include "game/entities/managers/EnemyClusterManagerMediator.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/UnitCluster.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/units/CombatUnit.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// A CombatUnit appears in a cluster's list of soldiers; an Obstacle counts towards the cluster but
// is left out of that list.
class Fighter : public CombatUnit {};
class Obstacle : public BaseUnitMono {};

// The level's cluster manager over units placed by hand, wired to the level's signals and
// unit model as the level context wires it.
class EnemyClusterManagerTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate("TestUnit", [](GameObject& go) { go.AddComponent<Fighter>(); }, 12);
        RegisterTemplate("Unit_Static_Mine", [](GameObject& go) { go.AddComponent<Obstacle>(); }, 4);
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder.Bind<LevelSignals>().ToValue(levelSignals);
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<GameplaySignals>().ToValue(gameplaySignals);
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        unitModel = binder.GetInstance<IRuntimeUnitModel>();

        GameObject* managers = GameObject::Create("EnemyClusterManager");
        // The object stays inactive until automatic registration is switched off, so the view does
        // not go live while it would still register itself.
        managers->SetActive(false);
        view = managers->AddComponent<EnemyClusterManagerView>();
        view->SetAutoRegisterWithContext(false);
        managers->SetActive(true);
        binder.Bind<EnemyClusterManagerView*>().ToValue(view);
        mediator = managers->AddComponent<EnemyClusterManagerMediator>();
        binder.Inject(*mediator);
        mediator->OnRegister();
        gameplaySignals->OnEnemyClustersCalculated.AddListener(
            [this](std::vector<UnitClusterVo> clusters) { published.push_back(std::move(clusters)); });
    }
    void TearDown() override {
        if (mediator != nullptr) {
            mediator->OnRemove();
        }
        BattlefieldTest::TearDown();
    }

    BaseUnitMono* Enemy(float x, float z, bool clustered = true, std::int32_t team = 1,
                        PoolKey key = PoolKey::TestUnit) {
        BaseUnitMono* unit = Spawn(key, team, {{x, 0.0f, z}});
        unit->unitVo()->shouldBeConsideredInCluster = clustered;
        unitModel->AddUnit(unit->unitVo());
        return unit;
    }
    UnitCluster& cluster() const { return *view->unitCluster; }
    const std::vector<Vector3>& outline() const { return cluster().lineRenderer->positions(); }
    std::vector<UnitClusterVo> Request() {
        levelSignals->LevelStart.Dispatch();
        gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
        // An empty result can mean that nothing was published or that an empty list was, so tests
        // that must tell these apart look at published itself.
        return published.empty() ? std::vector<UnitClusterVo>{} : published.back();
    }
    // The outline's points (the closing repeat left out) at `radius` from `centre`.
    std::vector<Vector3> OnRing(const Vector3& centre, float radius) const {
        std::vector<Vector3> ring;
        // Writing i + 1 < size, not i < size - 1, keeps an empty outline from wrapping the
        // unsigned size round to a huge count.
        for (std::size_t i = 0; i + 1 < outline().size(); ++i) {
            // Height is dropped because the outline is drawn at kOutlineHeight while the centres
            // compared with it lie at height 0.
            const Vector3 flat{outline()[i].x, 0.0f, outline()[i].z};
            if (std::abs(Vector3::Distance(flat, centre) - radius) < 1e-3f) {
                ring.push_back(flat);
            }
        }
        return ring;
    }

    InjectionBinder binder;
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<GameplaySignals> gameplaySignals = std::make_shared<GameplaySignals>();
    std::shared_ptr<IRuntimeUnitModel> unitModel;
    EnemyClusterManagerView* view = nullptr;
    EnemyClusterManagerMediator* mediator = nullptr;
    std::vector<std::vector<UnitClusterVo>> published;
};

TEST_F(EnemyClusterManagerTest, TheLevelGroupsUnitsWithinFourOfEachOtherOneAlone) {
    EXPECT_FLOAT_EQ(cluster().epsilon, 4.0f);
    EXPECT_EQ(cluster().minPointPerCluster, 1);
}

TEST_F(EnemyClusterManagerTest, OneClusterIsRingedAtRadiusFourAroundItsCentre) {
    // The pairs are 2, 3.16 and 3.16 apart, within the 4 that joins units. The centre is the mean:
    // x is (0 + 2 + 1) / 3 = 1 and z is (0 + 0 + 3) / 3 = 1. The farthest unit is 2 from it, well
    // inside the ring.
    Enemy(0.0f, 0.0f);
    Enemy(2.0f, 0.0f);
    Enemy(1.0f, 3.0f);
    const std::vector<UnitClusterVo> clusters = Request();
    ASSERT_EQ(clusters.size(), 1u);
    EXPECT_EQ(clusters[0].clusterId, 0);
    const Vector3 centre{1.0f, 0.0f, 1.0f};
    EXPECT_LT(Vector3::Distance(clusters[0].clusterCenter, centre), 1e-5f);
    EXPECT_EQ(clusters[0].soliders->size(), 3u);
    // The centre lies inside: the hull is the 35-point ring, closed by its first point again.
    ASSERT_EQ(outline().size(), 36u);
    EXPECT_EQ(OnRing(centre, 4.0f).size(), 35u);
    EXPECT_EQ(outline().front(), outline().back());
    EXPECT_FLOAT_EQ(outline().front().y, UnitCluster::kOutlineHeight);
    EXPECT_TRUE(cluster().polygonShape->gameObject()->activeSelf());
    EXPECT_EQ(cluster().polygonShape->points.size(), outline().size());
}

TEST_F(EnemyClusterManagerTest, TwoGroupsGetHalfRingsFacingAwayFromTheMiddleOfAllEnemies) {
    // The groups have their centres at x -19 and 21, too far apart to join, so the outward
    // directions are -x and +x.
    for (const float x : {-20.0f, 20.0f}) {
        Enemy(x, 0.0f);
        Enemy(x + 2.0f, 0.0f);
    }
    const std::vector<UnitClusterVo> clusters = Request();
    ASSERT_EQ(clusters.size(), 2u);
    for (const UnitClusterVo& group : clusters) {
        const Vector3 out = group.clusterCenter.normalized();  // the middle of all is the origin
        const std::vector<Vector3> ring = OnRing(group.clusterCenter, 4.0f);
        EXPECT_EQ(ring.size(), 18u) << group.clusterId;
        for (const Vector3& point : ring) {
            // A dot product of zero or more puts the point on the outer side of the centre; the
            // small allowance covers rounding at the ends of the half ring.
            EXPECT_GE(Vector3::Dot(point - group.clusterCenter, out), -1e-3f) << "faces out";
        }
    }
}

TEST_F(EnemyClusterManagerTest, OnlyEnemiesMeantForClusteringAreInAnyClusterAndALoneOneIsItsOwn) {
    BaseUnitMono* a = Enemy(0.0f, 0.0f);
    BaseUnitMono* b = Enemy(3.0f, 0.0f);
    // These two stand between a and b, so distance is not what keeps them out: one lacks the
    // cluster flag, the other is on team 0.
    Enemy(1.0f, 1.0f, /*clustered=*/false);
    Enemy(2.0f, 1.0f, true, /*team=*/0);
    BaseUnitMono* lone = Enemy(50.0f, 50.0f);
    const std::vector<UnitClusterVo> clusters = Request();
    ASSERT_EQ(clusters.size(), 2u);
    ASSERT_EQ(clusters[0].soliders->size(), 2u);
    EXPECT_EQ((*clusters[0].soliders)[0].unit.get(), a);
    EXPECT_EQ((*clusters[0].soliders)[1].unit.get(), b);
    ASSERT_EQ(clusters[1].soliders->size(), 1u) << "a lone enemy can still be fought";
    EXPECT_EQ((*clusters[1].soliders)[0].unit.get(), lone);
    EXPECT_EQ(cluster().units().size(), 3u);
}

TEST_F(EnemyClusterManagerTest, UnitsThatAreNotFightersCountButAreNotListed) {
    Enemy(0.0f, 0.0f, true, 1, PoolKey::Unit_Static_Mine);
    Enemy(2.0f, 0.0f, true, 1, PoolKey::Unit_Static_Mine);
    const std::vector<UnitClusterVo> clusters = Request();
    // The mines still shape the cluster: its centre is at x (0 + 2) / 2 = 1, although its list,
    // which exists, is empty.
    ASSERT_EQ(clusters.size(), 1u);
    ASSERT_NE(clusters[0].soliders, nullptr);
    EXPECT_TRUE(clusters[0].soliders->empty());
    EXPECT_LT(Vector3::Distance(clusters[0].clusterCenter, {1.0f, 0.0f, 0.0f}), 1e-5f);
}

TEST_F(EnemyClusterManagerTest, TheFallenDropOutAndNoEnemiesHideTheAreaAndPublishNoClusters) {
    BaseUnitMono* a = Enemy(0.0f, 0.0f);
    BaseUnitMono* b = Enemy(2.0f, 0.0f);
    ASSERT_EQ(Request().size(), 1u);
    // Two layers of optional: the outer one is empty until the view raises its event, the inner
    // one is empty when the event carried no clusters.
    std::optional<EnemyClusterManagerView::Clusters> raised;
    view->OnUnitClusterCalculated.Add([&](const EnemyClusterManagerView::Clusters& c) { raised = c; });
    // One unit leaves by dying and the other by going back to the pool, so both ways out are
    // covered.
    a->TakeDamage(1000);
    Return(b);
    // The first answer is forgotten, so a count of 1 below shows that the view's missing clusters
    // became one empty list.
    published.clear();
    gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
    ASSERT_TRUE(raised.has_value());
    EXPECT_FALSE(raised->has_value()) << "none, not an empty list";
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published[0].empty());
    EXPECT_TRUE(cluster().units().empty());
    EXPECT_FALSE(cluster().polygonShape->gameObject()->activeSelf());
}

TEST_F(EnemyClusterManagerTest, RecalculatingTheOutlinePublishesNothingAndTheMediatorLetsGo) {
    Enemy(0.0f, 0.0f);
    Enemy(2.0f, 0.0f);
    // Loading a section takes the place of the level start here, and CalculateEnemyClusters
    // redraws the outline without an answer. Its 36 points are again the full ring of 35 and the
    // closing repeat.
    levelSignals->OnNewSectionLoaded.Dispatch();
    gameplaySignals->CalculateEnemyClusters.Dispatch();
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(outline().size(), 36u);
    mediator->OnRemove();
    gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
    EXPECT_TRUE(published.empty());
    mediator->OnRegister();  // TearDown removes it once more
}

}  // namespace
}  // namespace sv
