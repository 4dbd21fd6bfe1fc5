/*
 * Checks that vehicles driven by commands cover the right distance whatever the frame rate, and
 * that a helicopter's moving parts follow game time. Commands arrive in the frame tick while the
 * movement happens in physics steps, and the two do not line up. A command therefore has to last
 * for the steps of one frame and then run out. The tests give either a single command or a steady
 * stream from Driver, and read the position afterwards.
 */
#include "game/entities/vehicles/VehicleController.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Gives its controller a command from the frame tick while `driving`, as a joystick does.
class Driver : public Behaviour {
public:
    Ref<VehicleController> controller;
    Vector3 direction = Vector3::right();
    float speed = 5.0f;
    bool driving = true;
    void Update() override {
        // Repeats the command each frame, since one command does not carry beyond the next frame's
        // steps. Clearing `driving` is thus enough to stop the vehicle.
        if (driving) {
            controller->Motion(direction, speed);
        }
    }
};

template <class TController>
TController* Vehicle(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<BoxCollider>();
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Added last, when the body is already there. The controller finds it by itself: the collision
    // test reads attachedRb without setting it.
    return go->AddComponent<TController>();
}

class VehicleControllerTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        Time::SetFixedDeltaTime(0.02f);
    }
    static float X(const Behaviour* b) { return b->transform()->position().x; }
};

TEST_F(VehicleControllerTest, OneCommandMovesEachStepOfItsFrameThenTheVehicleStands) {
    // After one frame, the next has one step at 60 fps and two at 30 fps.
    const struct {
        float fps;
        int steps;
    } cases[] = {{60.0f, 1}, {30.0f, 2}};
    for (const auto [fps, steps] : cases) {
        SCOPED_TRACE(fps);
        Engine::Reset();
        Time::SetFixedDeltaTime(0.02f);
        auto* vehicle = Vehicle<VehicleController>("jeep");
        // Sets up the step count of the next frame. At 60 fps, 0.0167 s is carried over and grows
        // to 0.0333, enough for one 0.02 step. At 30 fps one step leaves 0.0133, which grows to
        // 0.0467 and gives two.
        Engine::StepFrames(1, fps);
        vehicle->Motion(Vector3::right(), 5.0f);
        Engine::StepFrames(3, fps);
        // One step covers 5 × 0.02 = 0.1 and two cover 0.2. The ten frames after this must add
        // nothing.
        EXPECT_NEAR(X(vehicle), steps * 5.0f * 0.02f, 1e-4f);
        Engine::StepFrames(10, fps);
        EXPECT_NEAR(X(vehicle), steps * 5.0f * 0.02f, 1e-4f);
    }
}

TEST_F(VehicleControllerTest, DrivingFromTheFrameTickCoversSpeedTimesTimeAtAnyFrameRate) {
    for (const float fps : {60.0f, 30.0f}) {
        SCOPED_TRACE(fps);
        Engine::Reset();
        Time::SetFixedDeltaTime(0.02f);
        auto* vehicle = Vehicle<VehicleController>("jeep");
        auto* driver = vehicle->gameObject()->AddComponent<Driver>();
        driver->controller = vehicle;
        Engine::StepFrames(static_cast<int>(fps), fps);  // one second
        // One step is 0.1, so the tolerance lets the first or last step fall on either side of the
        // second.
        EXPECT_NEAR(X(vehicle), 5.0f, 0.11f);
        driver->driving = false;
        // Lets the last command run out before the resting place is read. From then on the
        // position must match exactly, without any drift.
        Engine::StepFrames(3, fps);
        const float stopped = X(vehicle);
        Engine::StepFrames(10, fps);
        EXPECT_EQ(X(vehicle), stopped);
        EXPECT_EQ(vehicle->velocity, Vector3::zero());
    }
}

TEST_F(VehicleControllerTest, AZeroFrameTimeKeepsVelocityAndBob) {
    auto* heli = Vehicle<HelicopterController>("helicopter");
    heli->helicopterRoot = GameObject::Create("body", heli->transform())->transform();
    heli->propellerRoot = GameObject::Create("rotor", heli->transform())->transform();
    auto* driver = heli->gameObject()->AddComponent<Driver>();
    driver->controller = heli;
    Engine::StepFrames(30);
    const Vector3 velocity = heli->velocity;
    const Vector3 bob = heli->helicopterRoot->localPosition();
    // Without a real speed the comparison after the pause would hold for a vehicle that never
    // moved.
    ASSERT_GT(velocity.x, 0.0f);
    // The body's height follows the sine of game time, so it must stop when time does.
    EXPECT_NEAR(bob.y, std::sin(Time::time()), 1e-4f);

    // Frames go on but take no time. Velocity and bob must keep their exact values instead of
    // dropping to zero or turning into invalid numbers.
    Time::SetTimeScale(0.0f);
    Engine::StepFrames(10);
    EXPECT_EQ(heli->velocity, velocity);
    EXPECT_EQ(heli->helicopterRoot->localPosition(), bob);
    // The scale is shared by the whole engine, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(VehicleControllerTest, RotorTurnsSixTimesASecond) {
    auto* heli = Vehicle<HelicopterController>("helicopter");
    // The body root is left unset, so the rotor has to turn without it.
    heli->propellerRoot = GameObject::Create("rotor", heli->transform())->transform();
    Engine::StepFrames(1);  // 36 degrees at 60 fps
    test::ExpectNear(heli->propellerRoot->localRotation(), Quaternion::Euler(0, 36, 0));
    // Three frames in all keep the angle below a full turn. After ten it would be 360 degrees and
    // look like no turn.
    Engine::StepFrames(2);
    test::ExpectNear(heli->propellerRoot->localRotation(), Quaternion::Euler(0, 108, 0));
}

TEST_F(VehicleControllerTest, CollisionSwitchReachesTheBody) {
    auto* vehicle = Vehicle<VehicleController>("jeep");
    vehicle->SetDetectCollisions(false);
    // Looks at the body as well as the controller's own answer, so a switch that only remembers
    // its value would fail.
    EXPECT_FALSE(vehicle->attachedRb->detectCollisions());
    EXPECT_FALSE(vehicle->detectCollisions());
}

}  // namespace
}  // namespace sv
