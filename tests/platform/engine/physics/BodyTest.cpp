#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

namespace sv {
namespace {

struct Ground {
    const char* name;
    float height;
    bool plane;  // the built-in ground plane, or a level box standing on it
};

// A soldier walks the way the game moves it: every frame the body is sent to its position
// plus the step forward and a downward step of 1 unit per second.
TEST_F(PhysicsTest, WalkingKinematicBodyStaysExactlyAtGroundHeight) {
    const std::vector<Ground> grounds = {{"ground plane", 0.0f, true}, {"platform", 1.5f, false}};
    for (const auto& ground : grounds) {
        Engine::Reset();
        if (!ground.plane) {
            Wall("platform", {0, 0.75f, 0}, {200, 1.5f, 200});
        }
        Rigidbody* walker = Walker("walker", {0, ground.height + 0.3f, 0});
        walker->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
        for (int frame = 0; frame < 600; ++frame) {
            const float dt = 1.0f / 60.0f;
            const Vector3 forward{0.6f, 0, 0.8f};
            walker->MovePosition(walker->position() + forward * (3.0f * dt) + Vector3::down() * dt);
            Engine::Step(dt);
            if (Time::frameCount() > 30) {
                ASSERT_EQ(walker->position().y, ground.height) << ground.name << " frame " << frame;
            }
        }
        // 500 physics steps in 600 frames: a frame without a step has its move replaced by the
        // next frame's, made from the same body position.
        EXPECT_NEAR(walker->position().z, 0.8f * 3.0f * 500.0f / 60.0f, 0.1f) << ground.name;
    }
}

// The height a walker rests at follows its capsule when the capsule is reshaped mid-walk.
TEST_F(PhysicsTest, ReshapedWalkerRestsOnTheGroundByItsNewShape) {
    Rigidbody* walker = Walker("walker", {0, 0, 0});
    auto* capsule = walker->GetComponent<CapsuleCollider>();
    auto walk = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            walker->MovePosition(walker->position() + Vector3{0.05f, -0.02f, 0});
            Physics1();
        }
        return walker->position().y;
    };
    EXPECT_EQ(walk(), 0.0f);
    capsule->SetCenter({0, 0.5f, 0});  // its lowest point half a unit below its origin
    EXPECT_EQ(walk(), 0.5f);
    capsule->SetHeight(3.0f);
    EXPECT_EQ(walk(), 1.0f);
}

TEST_F(PhysicsTest, BodyMovedIntoAWallIsPushedBackOut) {
    Wall("wall", {3, 1, 0}, {1, 2, 10});
    Rigidbody* walker = Walker("walker", {0, 0, 0});
    walker->MovePosition({2.8f, 0, 1});
    Physics1();
    EXPECT_NEAR(walker->position().x, 2.5f - 0.5f, 1e-4f);
    EXPECT_EQ(walker->position().y, 0.0f);
    EXPECT_NEAR(walker->position().z, 1.0f, 1e-6f);
    // Its velocity is the step's real travel, and nothing once it stands still.
    EXPECT_NEAR(walker->velocity().x, 2.0f / 0.02f, 0.05f);
    EXPECT_EQ(walker->velocity().y, 0.0f);
    Physics1();
    EXPECT_EQ(walker->velocity(), Vector3::zero());

    // The last move before a step wins; nothing moves before the step.
    walker->MovePosition({-5, 0, 0});
    walker->MovePosition({-1, 0, 0});
    EXPECT_NEAR(walker->position().x, 2.0f, 1e-4f);
    Physics1();
    EXPECT_EQ(walker->position().x, -1.0f);

    // Without collision detection it passes through, and nothing holds it up.
    walker->SetDetectCollisions(false);
    walker->MovePosition({3, -0.5f, 0});
    Physics1();
    EXPECT_EQ(walker->position(), Vector3(3, -0.5f, 0));
}

// A wall placed, moved, made a trigger, given a body of its own or switched off during play
// blocks exactly while it is a live solid collider without a body, also for a walker that
// keeps to a few steps around one spot.
TEST_F(PhysicsTest, WallBlocksExactlyWhileItIsALiveSolidColliderWithoutABody) {
    Rigidbody* walker = Walker("walker", {1.5f, 0, 0});
    Physics1();
    BoxCollider* wall = Wall("wall", {3, 1, 0}, {1, 2, 10});
    // Where the walker ends when sent from clear ground to stand 0.3 inside the wall's face.
    auto reach = [&] {
        walker->MovePosition({1.5f, 0, 0});
        Physics1();
        walker->MovePosition({2.8f, 0, 0});
        Physics1();
        Take();
        return walker->position().x;
    };
    constexpr float kBlocked = 2.0f;
    constexpr float kThrough = 2.8f;
    EXPECT_NEAR(reach(), kBlocked, 1e-4f) << "placed after the first step";
    wall->transform()->SetPosition({20, 1, 0});
    EXPECT_EQ(reach(), kThrough) << "moved away";
    wall->transform()->SetPosition({3, 1, 0});
    EXPECT_NEAR(reach(), kBlocked, 1e-4f) << "moved back";
    wall->SetIsTrigger(true);
    EXPECT_EQ(reach(), kThrough) << "a trigger";
    wall->SetIsTrigger(false);
    EXPECT_NEAR(reach(), kBlocked, 1e-4f) << "solid again";
    auto* own = wall->gameObject()->AddComponent<Rigidbody>();
    own->SetIsKinematic(true);
    EXPECT_EQ(reach(), kThrough) << "carried by a body";
    Object::DestroyImmediate(own);
    EXPECT_NEAR(reach(), kBlocked, 1e-4f) << "its body gone";
    wall->SetEnabled(false);
    EXPECT_EQ(reach(), kThrough) << "switched off";
    wall->SetEnabled(true);
    EXPECT_NEAR(reach(), kBlocked, 1e-4f) << "switched on";
}

TEST_F(PhysicsTest, BodyMovedIntoACornerLeavesBothWalls) {
    Wall("east", {3, 1, 0}, {1, 2, 10});
    Wall("north", {0, 1, 3}, {10, 2, 1});
    Rigidbody* walker = Walker("walker", {0, 0, 0});
    walker->MovePosition({2.2f, -0.1f, 2.3f});
    Physics1();
    EXPECT_NEAR(walker->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(walker->position().z, 2.0f, 1e-4f);
    EXPECT_EQ(walker->position().y, 0.0f);
}

TEST_F(PhysicsTest, BodyPushedOutOfASlantedWallDoesNotEndInTheWallBeside) {
    // Only the slanted wall is touched; its push leads towards the straight one.
    const Vector3 out{std::sin(20.0f * Mathf::Deg2Rad), 0, std::cos(20.0f * Mathf::Deg2Rad)};
    const float face = Vector3::Dot(out, {1.9f, 0, 0}) + 0.1f;
    Wall("straight", {3, 1, 0}, {1, 2, 10});
    Wall("slant", out * (face - 1.0f) + Vector3{0, 1, 0}, {2, 2, 20})
        ->transform()
        ->SetRotation(Quaternion::Euler(0, -70, 0));
    Rigidbody* walker = Walker("walker", {0, 0, 3});
    walker->MovePosition({1.9f, 0, 0});
    Physics1();
    EXPECT_NEAR(walker->position().x, 2.0f, 1e-3f);
    EXPECT_GT(Vector3::Dot(out, walker->position()), face + 0.5f - 0.01f);
    EXPECT_EQ(walker->position().y, 0.0f);
}

TEST_F(PhysicsTest, WallOnAnIgnoredLayerDoesNotBlock) {
    const int border = LayerMask::NameToLayer("BorderCollider");
    const int friendly = LayerMask::NameToLayer("Friendly");
    Wall("wall", {3, 1, 0}, {1, 2, 10})->gameObject()->SetLayer(border);
    Rigidbody* walker = Walker("walker", {0, 0, 0});
    walker->gameObject()->SetLayer(friendly);
    Physics::IgnoreLayerCollision(border, friendly);
    walker->MovePosition({3, 0, 0});
    Physics1();
    EXPECT_EQ(walker->position().x, 3.0f);
}

TEST_F(PhysicsTest, CharacterControllerSlidesAlongWallsAndStandsOnTheGround) {
    Wall("wall", {3, 1, 0}, {1, 2, 10});
    GameObject* bearer = Object("bearer", {0, 0.2f, 0});
    auto* controller = bearer->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    Engine::Step(1.0f / 60.0f);

    controller->Move({0, -0.5f, 0});
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_EQ(bearer->transform()->position().y, 0.0f);

    const CollisionFlags flags = controller->Move({2.8f, -0.1f, 0.5f});
    EXPECT_EQ(static_cast<int>(flags),
              static_cast<int>(CollisionFlags::Below | CollisionFlags::Sides));
    EXPECT_NEAR(bearer->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bearer->transform()->position().z, 0.5f, 1e-5f);
    EXPECT_GT(controller->velocity().magnitude(), 0.0f);

    controller->Move({0, 3, 0});
    EXPECT_FALSE(controller->isGrounded());

    controller->SetEnabled(false);
    LogCapture capture;
    controller->Move({5, 0, 0});
    EXPECT_NEAR(bearer->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_TRUE(capture->Contains(LogType::Warning,
                                  "CharacterController.Move called on inactive controller"));
}

TEST_F(PhysicsTest, ExplodedCrateFliesThenComesToRestOnTheGround) {
    GameObject* crate = Object("crate", {0, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    Engine::StepFrames(10);
    EXPECT_EQ(crate->transform()->position().y, 0.5f) << "resting crate does not sink";

    body->AddExplosionForce(8.0f, {-1, 0, 0}, 10.0f, 2.0f, ForceMode::Impulse);
    EXPECT_GT(body->velocity().x, 0.0f);
    EXPECT_GT(body->velocity().y, 0.0f) << "the upward modifier lifts it";
    body->AddTorque({0, 0, 30}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 7.0f, 1e-4f) << "spin is capped";
    Engine::StepFrames(6);
    EXPECT_GT(crate->transform()->position().y, 0.6f);

    Engine::StepFrames(600);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    EXPECT_GT(crate->transform()->position().x, 0.5f);
    EXPECT_NEAR(crate->GetComponent<BoxCollider>()->bounds().min().y, 0.0f, 1e-4f);

    // Out of reach, and kinematic bodies, are not pushed.
    const Vector3 before = body->velocity();
    body->AddExplosionForce(8.0f, {100, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    body->SetIsKinematic(true);
    body->AddExplosionForce(8.0f, {0, 0, 0}, 0.0f, 0.0f, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), before);
}

TEST_F(PhysicsTest, DroppedCrateFallsWithDampingAndFrozenAxesHold) {
    GameObject* crate = Object("crate", {0, 30, 0});
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetLinearDamping(2);
    body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                         RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezeRotationZ);
    body->AddForce({3, -5, 0}, ForceMode::VelocityChange);
    body->SetAngularVelocity({0, 0, 5});
    Engine::StepFrames(30);
    const float fallen = 30.0f - crate->transform()->position().y;
    EXPECT_GT(fallen, 2.0f);
    EXPECT_LT(fallen, 0.5f * 9.81f * 0.25f + 5.0f * 0.5f) << "damping slows the fall";
    EXPECT_EQ(crate->transform()->position().x, 0.0f);
    EXPECT_EQ(crate->transform()->rotation(), Quaternion::identity());
    Engine::StepFrames(1200);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace sv
