/*
 * Checks a mine's blast, the trigger that sets it off, and how its state survives pooling. A unit
 * inside the trigger is counted as present, and the mine explodes once one of them is near enough;
 * the blast takes health, hides the visual and starts a delayed self-kill. Mines and units come
 * from pools, so the later tests make sure that neither a departed unit nor an old timer affects
 * an object's next life.
 */
#include "game/entities/units/MineUnit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/entities/templates/ExtraUnitTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

constexpr float kUnitRadius = 0.3f;

// A plain unit: a small kinematic ball on the friendly layer.
class PlainUnit : public BaseUnitMono {};

class MineUnitTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate("Unit_Static_Mine", [](GameObject& go) {
            ObjectBuilder root(go);
            ExtraUnitTemplates::BuildMine(root);
        });
        RegisterTemplate("TestUnit", [](GameObject& go) {
            ObjectBuilder root(go);
            root.Layer(LayerMask::NameToLayer("Friendly"));
            root.Add<SphereCollider>().SetRadius(kUnitRadius);
            // Kinematic, so the ball stays where a test puts it while it can still meet triggers.
            root.Add<Rigidbody>().SetIsKinematic(true);
            root.Add<PlainUnit>();
        }, 4);
    }

    MineUnit* Mine(const Vector3& at = {}) {
        return static_cast<MineUnit*>(Spawn(PoolKey::Unit_Static_Mine, 1, {at}, {100}));
    }
    BaseUnitMono* Unit(const Vector3& at) { return Spawn(PoolKey::TestUnit, 0, {at}, {100}); }
    static int Health(const BaseUnitMono* unit) { return unit->unitVo()->unitStatsVo.currentHealth(); }
    static void Run(float seconds) {
        // Rounds to the nearest step, so 0.1 s is 6 steps whatever the float error.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Engine::Step(1.0f / 60.0f);
        }
    }
};

TEST_F(MineUnitTest, TheBlastReachesItsRadiusTimesTheScaleLengthAndTakesHalfTheHealth) {
    const float reach = 3.0f * std::sqrt(3.0f);  // 5.196
    MineUnit* mine = Mine();
    BaseUnitMono* inside = Unit({reach - 0.05f, 0.0f, 0.0f});
    // The blast reaches a unit through its collider, so the radius is added: the centre is at
    // 5.546 and the nearest surface at 5.246, just past 5.196.
    BaseUnitMono* outside = Unit({0.0f, 0.0f, reach + kUnitRadius + 0.05f});
    mine->Explode();
    EXPECT_EQ(Health(inside), 50);
    EXPECT_EQ(Health(outside), 100);
    EXPECT_FALSE(mine->visualRoot->activeSelf());
    Mine()->Explode();
    // The blast takes half of the full health, not half of what is left: 100, 50, 0.
    EXPECT_EQ(Health(inside), 0) << "a second mine finishes him";
    EXPECT_TRUE(inside->isDead());
}

TEST_F(MineUnitTest, GoesOffWhenAUnitInItsTriggerComesNearerThanTheTriggerRadius) {
    MineUnit* mine = Mine();
    // At 1.45 he sets it off, while 1.6 in the next test is present but too far, so the limit lies
    // between the two.
    BaseUnitMono* walker = Unit({1.45f, 0.0f, 0.0f});
    Run(0.1f);
    ASSERT_EQ(mine->presentCount(), 1u);
    EXPECT_TRUE(mine->hasExploded());
    EXPECT_EQ(Health(walker), 50);
    int deaths = 0;
    mine->OnDead.Add([&](BaseEntityMono&) { ++deaths; });
    // The blast fell within the first 0.1 s, so at most 3.9 s have passed since then, and the next
    // 0.3 s carry it past 4.
    Run(MineUnit::kSelfKillAfter - 0.2f);
    EXPECT_FALSE(mine->isDead());
    Run(0.3f);
    EXPECT_TRUE(mine->isDead()) << "gone 4 s after the blast";
    EXPECT_EQ(deaths, 1);
}

TEST_F(MineUnitTest, AUnitPooledInsideTheTriggerNoLongerSetsItOff) {
    MineUnit* armed = Mine({20.0f, 0.0f, 0.0f});
    BaseUnitMono* visitor = Unit({21.6f, 0.0f, 0.0f});  // inside the trigger, not near enough
    Run(0.1f);
    ASSERT_EQ(armed->presentCount(), 1u);
    Return(visitor);
    // With nobody present the distance is the largest float, which no trigger radius can exceed.
    EXPECT_EQ(armed->GetClosestObjectDistance(), std::numeric_limits<float>::max());
    EXPECT_EQ(armed->presentCount(), 0u);
    Unit({0.0f, 0.0f, 50.0f});  // the pooled object lives again elsewhere
    Run(0.1f);
    EXPECT_FALSE(armed->hasExploded());
}

TEST_F(MineUnitTest, TheSelfKillEndsWithItsMine) {
    MineUnit* mine = Mine();
    mine->Explode();
    Return(mine);
    MineUnit* again = Mine();
    if (again != mine) {
        again->transform()->SetPosition({30.0f, 0.0f, 0.0f});  // the pool's other mine, apart
        again = Mine();
    }
    // The rest proves something only if this is the very object that exploded in its last life.
    ASSERT_EQ(again, mine) << "the same pooled object";
    EXPECT_FALSE(again->hasExploded());
    EXPECT_TRUE(again->visualRoot->activeSelf());
    // One second longer than the delay, so a self-kill left over from the earlier blast would have
    // struck by now.
    Run(MineUnit::kSelfKillAfter + 1.0f);
    EXPECT_FALSE(again->isDead());
}

}  // namespace
}  // namespace sv
