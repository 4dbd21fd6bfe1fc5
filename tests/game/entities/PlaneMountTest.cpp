/*
 * Checks a plane that drops bombs, carries its pilot out of harm's way and leaves a wreck when
 * shot down. The flying body is a transform of its own inside the plane's controller, and the
 * tests place it directly and step the engine. The plane keeps the last aim point under the body,
 * and an enemy near that point makes it drop a bomb there.
 */
#include "game/entities/mounts/PlaneMount.h"

#include <gtest/gtest.h>

#include "game/entities/vehicles/VehicleAnimations.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/entities/MountTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class PlaneMountTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        plane = SpawnMount<PlaneMount>(PoolKey::Mount_Plane_1);
        Frames(1);
        // The test flies the body by hand.
        plane->planeController->SetControlRootOut();
        // With the controller off, nothing but the test moves the body between steps.
        plane->planeController->SetEnabled(false);
        body = plane->planeController->planeMovementRoot.get();
    }
    void FlyAt(const Vector3& at) {
        body->SetPosition(at);
        Engine::Step(kDt);
    }
    PlaneMount* plane = nullptr;
    Transform* body = nullptr;
};

TEST_F(PlaneMountTest, LowDownTheAimPointHidesYetBombsStillFallWhereItWas) {
    FlyAt({4, 12, 6});
    ASSERT_TRUE(plane->hitPointIndicator->gameObject()->activeSelf());
    // The mark lies straight below the body, 0.1 above the ground.
    test::ExpectNear(plane->hitPointIndicator->position(), {4, 0.1f, 6});
    test::ExpectNear(plane->hitPointIndicator->forward(), Vector3::down());
    EXPECT_TRUE(shots.empty()) << "no enemy under it";

    // At height 6 the mark is hidden and no longer follows, so it stays behind at (4, 0.1, 6).
    FlyAt({20, 6, 20});
    EXPECT_FALSE(plane->hitPointIndicator->gameObject()->activeSelf());
    // One unit from the old mark but about 20 from the body, so a bomb shows that the old mark is
    // what counts.
    Enemy({5, 0, 6});
    Engine::Step(1.0f);  // the bay is ready
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(shots[0].target);
    test::ExpectNear(shots[0].targetAsVector, {4, 0.1f, 6});
    EXPECT_EQ(shots[0].firedTeam, 0);
    EXPECT_EQ(plane->bombCount, 3);

    // One bomb per delay, never more than it carries.
    for (int i = 0; i < 10; ++i) {
        Engine::Step(1.0f);
    }
    // The plane carries 4 bombs: one fell before the loop, and ten more delays can release just
    // the other 3.
    EXPECT_EQ(shots.size(), 4u);
    EXPECT_EQ(plane->bombCount, 0);
}

TEST_F(PlaneMountTest, ThePilotSitsInsideAndClimbsOutWhereHeWas) {
    plane->AttachDriver(*soldier);
    EXPECT_EQ(soldier->transform()->parent(), plane->transform());
    test::ExpectNear(soldier->transform()->localPosition(), {0.05f, 0.05f, 0.05f});
    EXPECT_EQ(soldier->animator->transform()->parent(), plane->ridePoint.get());
    EXPECT_EQ(soldier->currentMount.get(), plane);

    // The plane's own TakeDamage ignores hits, which is why the wreck test calls the base class
    // version to bring it down.
    plane->TakeDamage(10000);
    soldier->TakeDamage(10000);
    EXPECT_EQ(plane->unitVo()->unitStatsVo.currentHealth(), 100) << "the plane takes no hits";
    EXPECT_FALSE(soldier->isDead()) << "nor does its pilot";

    plane->DetachCurrentDriver();
    // He ends up beside the plane under the same parent, and his animated figure moves from the
    // ride point back to him.
    EXPECT_EQ(soldier->transform()->parent(), plane->transform()->parent());
    EXPECT_EQ(soldier->animator->transform()->parent(), soldier->transform());
    test::ExpectNear(soldier->animator->transform()->localPosition(), Vector3::zero());
    EXPECT_FALSE(soldier->currentMount);
    EXPECT_FALSE(plane->hasDriver());
}

TEST_F(PlaneMountTest, ShotDownItLeavesATumblingWreckAndComesBackWhole) {
    // A yaw of 90 degrees turns forward to +x, the direction in which the wreck is expected to
    // keep flying at the plane's speed.
    body->SetPositionAndRotation({3, 10, 3}, Quaternion::Euler(0, 90, 0));
    plane->BaseUnitMono::TakeDamage(1000);
    ASSERT_TRUE(plane->isDead());
    DestroyedVehicle* wreck = nullptr;
    // The wreck is looked for among the plane's siblings, since it has to outlast the plane's
    // return to the pool.
    Transform* beside = plane->transform()->parent();
    for (int i = 0; beside != nullptr && i < beside->childCount(); ++i) {
        if (auto* candidate = beside->GetChild(i)->GetComponent<DestroyedVehicle>()) {
            wreck = candidate;
        }
    }
    ASSERT_NE(wreck, nullptr);
    test::ExpectNear(wreck->transform()->position(), {3, 10, 3});
    test::ExpectNear(wreck->rb->velocity(), Vector3{1, 0, 0} * plane->speed, 1e-2f);
    EXPECT_GT(wreck->rb->angularVelocity().magnitude(), 0.0f);

    // The next life needs the body back under the plane, whatever the crash did to it.
    Return(plane);
    EXPECT_EQ(body->parent(), plane->transform()) << "the flying body is back in its controller";
}

}  // namespace
}  // namespace sv
