/*
 * Checks how an animal controller walks, finds ground and teleports, using a horse built from a
 * capsule and the controller. A direction given to Move stays in force over later physics steps
 * until it is replaced, while Teleport takes effect at once and clears it. The controller supplies
 * a kinematic body, which tests read for the distance walked.
 */
#include "platform/engine/physics/AnimalController.h"

#include "platform/engine/Time.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

namespace sv {
namespace {

class AnimalControllerTest : public PhysicsTest {
protected:
    AnimalController* Horse(const Vector3& position) {
        GameObject* go = Object("horse", position);
        // Raising the capsule's centre puts the object's origin at the feet, so a height of 0
        // means standing on the ground plane.
        go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
        return go->AddComponent<AnimalController>();
    }
};

TEST_F(AnimalControllerTest, WalksTheLastDirectionUntilToldToStop) {
    AnimalController* horse = Horse({0, 0, 0});
    Rigidbody* body = horse->rigidbody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());

    horse->Move({3, 0, 0});  // longer than one: full speed, no more
    for (int i = 0; i < 50; ++i) {
        Physics1();
    }
    // Fifty steps of 0.02 s make one second, so the distance equals the speed, though the given
    // direction had length 3.
    EXPECT_NEAR(body->position().x, horse->speed * 50 * 0.02f, 1e-3f);
    EXPECT_NEAR(body->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(horse->transform()->forward(), Vector3::right()), 1.0f, 1e-3f);
    EXPECT_TRUE(horse->isGrounded());

    const float stoppedAt = body->position().x;
    horse->Move(Vector3::zero());
    Physics1();
    Physics1();
    EXPECT_NEAR(body->position().x, stoppedAt, 1e-4f);
}

TEST_F(AnimalControllerTest, GroundUnderTheFeetIsFoundOnPlaneAndOnColliders) {
    AnimalController* horse = Horse({0, 0, 0});
    EXPECT_TRUE(horse->CheckGround());

    horse->Teleport({0, 3, 0});
    EXPECT_FALSE(horse->isGrounded());
    EXPECT_EQ(horse->transform()->position(), (Vector3{0, 3, 0}));

    // With the plane off, only the box can carry the horse. It is 1 high around y = 0.5, so its
    // top is at 1, and it spans x from 8 to 12.
    Physics::SetGroundPlaneEnabled(false);
    Wall("bridge", {10, 0.5f, 0}, {4, 1, 4});
    horse->Teleport({10, 1.0f, 0});
    EXPECT_TRUE(horse->isGrounded());
    horse->Teleport({20, 1.0f, 0});
    EXPECT_FALSE(horse->isGrounded());  // its own capsule is not ground
}

TEST_F(AnimalControllerTest, TeleportDropsAMoveQueuedBeforeIt) {
    AnimalController* horse = Horse({0, 0, 0});
    horse->Move({0, 0, 1});
    // Left in the queue, this move would take the body to z = 50 on the next step.
    horse->rigidbody()->MovePosition({0, 0, 50});
    horse->Teleport({5, 0, 5});
    Physics1();
    EXPECT_NEAR(horse->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(horse->transform()->position().z, 5.0f, 1e-4f);
    EXPECT_EQ(horse->direction(), Vector3::zero());
}

}  // namespace
}  // namespace sv
