/*
 * Checks how a plane's visible body follows its controller, both in the air and on the ground. The
 * controller object carries the rigid body and takes the motion commands, while the body is a
 * child that gets detached and then steers after it. The flight tests place the two by hand and
 * run a single physics step, so the expected turn and travel can be worked out exactly. The ground
 * test runs many frames and checks that the body trails and then settles.
 */
#include "game/entities/vehicles/PlaneController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class PlaneControllerTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        // Matches the length of `PhysicsStep`, so one call advances the physics by one fixed step.
        Time::SetFixedDeltaTime(0.02f);
        GameObject* go = GameObject::Create("plane");
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        plane = go->AddComponent<PlaneController>();
        plane->planeMovementRoot = GameObject::Create("flying body", go->transform())->transform();
    }
    Transform* Body() const { return plane->planeMovementRoot.get(); }
    // The flying body out of the controller, placed by hand; the controller at height `y`.
    void Airborne(float y, const Vector3& bodyAt, const Quaternion& facing) {
        plane->transform()->SetPosition({0, y, 0});
        // Detached before it is placed, so the body's pose no longer depends on the controller as
        // its parent.
        plane->SetControlRootOut();
        Body()->SetPositionAndRotation(bodyAt, facing);
    }
    static void PhysicsStep() { Engine::Step(0.02f); }

    PlaneController* plane = nullptr;
};

TEST_F(PlaneControllerTest, TheFirstCommandTakesTheBodyOutAndReturningPutsItBack) {
    plane->transform()->SetPosition({3, 0, 0});
    plane->Motion(Vector3::forward(), 1.0f);
    EXPECT_TRUE(plane->isControlRootOut);
    EXPECT_EQ(Body()->parent(), nullptr);
    test::ExpectNear(Body()->position(), Vector3(3, 0, 0));
    plane->SetControlRootIn();
    EXPECT_FALSE(plane->isControlRootOut);
    EXPECT_EQ(Body()->parent(), plane->transform());
    test::ExpectNear(Body()->localPosition(), Vector3::zero());
}

TEST_F(PlaneControllerTest, FlyingStraightAtTheControllerKeepsHeadingAndSpeedsWithDistance) {
    // f = 1 head-on, so the speed is clamp(6 × distance, 10, 100).
    const struct {
        float behind;
        float speed;
    } cases[] = {{20.0f, 100.0f}, {1.0f, 10.0f}, {10.0f, 60.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        // The body starts at height 14 but is expected at 12 with no pitch, so it takes the
        // controller's height at once and steers level. At 10 behind, 6 × 10 = 60 moves it 1.2 in
        // 0.02 s; at 20 the 120 is cut to 100, and at 1 the 6 is raised to 10.
        Airborne(12.0f, {0, 14, -c.behind}, Quaternion::identity());
        PhysicsStep();
        test::ExpectNear(Body()->rotation(), Quaternion::identity(), 0.01f);
        test::ExpectNear(Body()->position(), Vector3(0, 12, -c.behind + c.speed * 0.02f));
    }
}

TEST_F(PlaneControllerTest, FacingAwayItTurns360DegreesASecond) {
    Airborne(12.0f, {0, 12, -20}, Quaternion::Euler(0, 180, 0));
    PhysicsStep();
    // 360 degrees a second × 0.02 s = 7.2 degrees.
    EXPECT_NEAR(Quaternion::Angle(Body()->rotation(), Quaternion::Euler(0, 180, 0)), 7.2f, 0.05f);
}

TEST_F(PlaneControllerTest, OnTheGroundTheBodySlidesOntoTheRigidBodyAndFacesItsMotion) {
    plane->Motion(Vector3::right(), 5.0f);
    Engine::StepFrames(60);
    const Vector3 rb = plane->attachedRb->position();
    // One second at speed 5. The tolerance covers one fixed step, 5 × 0.02 = 0.1, because frames
    // and physics steps do not line up.
    EXPECT_NEAR(rb.x, 5.0f, 0.11f);
    EXPECT_LT(Vector3::Distance(Body()->position(), rb), 1.0f);
    EXPECT_GT(Vector3::Distance(Body()->position(), rb), 0.1f);  // it trails
    test::ExpectNear(Body()->rotation(), Quaternion::Euler(0, 90, 0));
    test::ExpectNear(plane->velocity, Vector3(5, 0, 0));

    // A zero direction gives no heading to turn to, so the body closes the remaining gap and keeps
    // its last rotation.
    plane->Motion(Vector3::zero(), 0.0f);
    Engine::StepFrames(120);
    EXPECT_LT(Vector3::Distance(Body()->position(), plane->attachedRb->position()), 0.01f);
    test::ExpectNear(Body()->rotation(), Quaternion::Euler(0, 90, 0));  // kept when standing
}

}  // namespace
}  // namespace sv
