/*
 * Checks the parts that make vehicles look and sound alive: engine sounds, plane tilt, body sway,
 * turning wheels and wrecks. Most tests move an object with Mover and let the component under test
 * react to that movement; the wheel test sets the controller's velocity itself. Frame rates are
 * chosen so that a physics step or a whole second falls on a known frame. The wreck tests call the
 * collision handler directly or wait for the timer to run out.
 */
#include "game/entities/vehicles/VehicleAnimations.h"

#include <memory>

#include "game/data/config/CD_SoundList.h"
#include "game/entities/vehicles/VehicleController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Moves its object by `velocity` every frame.
class Mover : public Behaviour {
public:
    Vector3 velocity;
    // Scaling by the frame time makes the speed units per second at any frame rate: 10 at 50
    // frames a second moves 0.2 a frame.
    void Update() override { transform()->Translate(velocity * Time::deltaTime()); }
};

class CargoTruckTest : public BattlefieldTest {};

TEST_F(CargoTruckTest, PlaysTheEngineSoundOfItsSpeed) {
    auto list = std::unique_ptr<CD_SoundList>(new CD_SoundList());
    // The test owns both clip assets. The list entries are given plain pointers to them, so these
    // owners have to live as long as the truck plays.
    std::unique_ptr<Object> idle = AudioClipAsset::Make(std::make_shared<AudioClip>(AudioClip{"idle", 1}));
    std::unique_ptr<Object> moving = AudioClipAsset::Make(std::make_shared<AudioClip>(AudioClip{"moving", 1}));
    list->soundList = {{SoundType::JEEP_IDLE, {"", static_cast<AudioClipAsset*>(idle.get())}},
                       {SoundType::JEEP_MOVING, {"", static_cast<AudioClipAsset*>(moving.get())}}};

    GameObject* go = GameObject::Create("truck");
    // Kept inactive while it is put together, so that the truck starts with its source, list and
    // sound types set and from its final position.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    auto* truck = go->AddComponent<CargoTruck>();
    truck->audioSource = source;
    truck->soundList = list.get();
    truck->idleSound = SoundType::JEEP_IDLE;
    truck->movingSound = SoundType::JEEP_MOVING;
    auto* mover = go->AddComponent<Mover>();
    go->transform()->SetPosition({5, 0, 5});
    go->SetActive(true);
    EXPECT_TRUE(source->loop);

    // The phases run on one truck, so their order matters: the last row checks that it goes back
    // to idle after moving. The switch lies somewhere between 0.9 and 3.0, and a crawl of 0.9
    // still sounds idle.
    const struct {
        float speed;
        const char* clip;
    } phases[] = {{0.0f, "idle"}, {0.9f, "idle"}, {3.0f, "moving"}, {0.0f, "idle"}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.speed);
        mover->velocity = {phase.speed, 0, 0};
        Engine::StepFrames(10);
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->name, phase.clip);
        // A change of clip must not leave the source silent.
        EXPECT_TRUE(source->isPlaying());
    }
}

class PlaneAnimationTest : public BattlefieldTest {};

TEST_F(PlaneAnimationTest, OnTheGroundTiltsNoseUpLessItsClimb) {
    // Climbing and sinking at 2 both give 4 degrees less than the resting -22.2, so the direction
    // of the climb does not matter.
    const struct {
        float climb;
        float tilt;
    } cases[] = {{0.0f, -22.2f}, {2.0f, -26.2f}, {-2.0f, -26.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.climb);
        // Each row starts over with a plane of its own, so no tilt or speed carries over from the
        // row before.
        Engine::Reset();
        GameObject* go = GameObject::Create("plane");
        auto* plane = go->AddComponent<PlaneAnimation>();
        plane->visualRoot = GameObject::Create("model", go->transform())->transform();
        go->AddComponent<Mover>()->velocity = {0, c.climb, 0};
        // Low enough to count as on the ground for the whole second: at a climb of 2 or -2 the
        // plane ends near height 6 or 2.
        go->transform()->SetPosition({0, 4, 0});
        // Called by hand because the model and the position were set only after the component was
        // added to an active object.
        plane->OnEnable();
        Engine::StepFrames(50, 50.0f);  // one physics step a frame: an even climb
        test::ExpectNear(plane->visualRoot->rotation(), Quaternion::Euler(c.tilt, 0, 0), 0.05f);
    }
}

TEST_F(PlaneAnimationTest, InFlightFacesItsHeading) {
    GameObject* go = GameObject::Create("plane");
    // Higher than the planes of the ground test, which is what brings in the flight pose here.
    go->transform()->SetPosition({0, 20, 0});
    auto* plane = go->AddComponent<PlaneAnimation>();
    plane->visualRoot = GameObject::Create("model", go->transform())->transform();
    // The mover shifts the object but does not turn it, so its own x stays the world's x. The
    // heading is then 90 degrees and the roll 10 × 2 = 20.
    go->AddComponent<Mover>()->velocity = {10, 0, 0};
    Engine::StepFrames(50, 50.0f);
    // Level flight sideways in the object's own space rolls by v.x × 2 about the heading.
    test::ExpectNear(plane->visualRoot->rotation(),
                     Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 20), 0.05f);
}

class VelocityBasedCarAnimationTest : public BattlefieldTest {};

TEST_F(VelocityBasedCarAnimationTest, TheBodySwaysAtMost180DegreesASecond) {
    GameObject* car = GameObject::Create("car");
    GameObject* body = GameObject::Create("body", car->transform());
    auto* sway = body->AddComponent<VelocityBasedCarAnimation>();
    sway->springConstant = 50.0f;
    sway->dragRatio = 5.0f;
    // With the car at rest the spring has nothing to react to, so the body must stay exactly level
    // before the start.
    Engine::StepFrames(5, 50.0f);
    test::ExpectNear(body->transform()->rotation(), Quaternion::identity());

    // Only the parent is moved. The body has to sense the jerk through its place under the car.
    car->AddComponent<Mover>()->velocity = {0, 0, 30};  // a hard start
    float largestStep = 0.0f;
    float largestSway = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {  // one physics step a frame
        const Quaternion before = body->transform()->rotation();
        // Steps singly so that the two rotations enclose one physics step and the turn between
        // them can be held against the limit.
        Engine::Step(0.02f);
        const Quaternion after = body->transform()->rotation();
        largestStep = std::max(largestStep, Quaternion::Angle(before, after));
        // Measured against the car, so this is how far the body leans and not how fast it turns.
        largestSway = std::max(largestSway, Quaternion::Angle(car->transform()->rotation(), after));
    }
    // 180 degrees a second × 0.02 s = 3.6 degrees a step, with a little room for rounding. The
    // second check needs a lean above one step's worth, which shows that the sway builds up over
    // several steps and is not just cut off at 3.6.
    EXPECT_LE(largestStep, 3.6f + 1e-3f);
    EXPECT_GT(largestSway, 3.6f);
}

class WheelRotatorTest : public BattlefieldTest {};

TEST_F(WheelRotatorTest, TurnsRevolutionsTimes57DegreesASecond) {
    GameObject* go = GameObject::Create("jeep");
    auto* controller = go->AddComponent<VehicleController>();
    controller->SetEnabled(false);  // the speed is set by hand
    // With radius 1 the rim is 2π long, so this speed is one revolution a second. The wheel is
    // expected to turn 57.29578 degrees for it, here over 60 frames or one second.
    controller->velocity = {2.0f * Mathf::PI, 0, 0};
    auto* wheels = go->AddComponent<WheelRotator>();
    wheels->_vehicleController = controller;
    wheels->wheelRadius = 1.0f;
    wheels->localRotationAxis = Vector3::right();
    Transform* front = GameObject::Create("front", go->transform())->transform();
    Transform* back = GameObject::Create("back", go->transform())->transform();
    // Both roots are listed to show that the turn reaches more than the first wheel.
    wheels->wheelRoots = {front, back};
    Engine::StepFrames(60);
    for (const Transform* wheel : {front, back}) {
        test::ExpectNear(wheel->localRotation(), Quaternion::Euler(57.29578f, 0, 0), 0.01f);
    }
}

class DestroyedVehicleTest : public BattlefieldTest {
protected:
    BaseUnitMono* UnitAt(const Vector3& at, const char* layer) {
        GameObject* go = GameObject::Create("unit");
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* unit = go->AddComponent<BaseUnitMono>();
        auto vo = std::make_shared<UnitVo>();
        vo->gameObjectRef = go;
        // The levels go in before SetHealth(1), which picks the first of them and so gives 100
        // health.
        vo->unitStatsVo.healthLevels = {100};
        vo->unitStatsVo.SetHealth(1);
        unit->SetVo(vo);
        // The fixture keeps its own share of the record, so it outlives this function whatever the
        // unit does with it.
        units_.push_back(vo);
        go->transform()->SetPosition(at);
        return unit;
    }
    static int Health(const BaseUnitMono* unit) { return unit->unitVo()->unitStatsVo.currentHealth(); }

private:
    std::vector<std::shared_ptr<UnitVo>> units_;
};

TEST_F(DestroyedVehicleTest, EveryContactBurstsAndHurtsTheUnitsAroundIt) {
    GameObject* go = GameObject::Create("wreck");
    // The length of (2, 2, 2) is √12 ≈ 3.46, so a radius of 2 reaches about 6.9.
    go->transform()->SetLocalScale({2, 2, 2});  // the reach grows with the scale
    auto* wreck = go->AddComponent<DestroyedVehicle>();
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->main.playOnAwake = false;
    burst->main.loop = false;
    // A short burst without looping or a steady rate is over well before the 30 frames between
    // contacts. Emission on the second contact therefore means the effect was started again.
    burst->main.duration = 0.1f;
    burst->bursts = {{0.0f, 5}};
    burst->rateOverTime = 0.0f;
    wreck->contactParticle = burst;
    wreck->damageOnContact = true;
    wreck->damageLayer = LayerMask::GetMask({"Enemy"});
    wreck->damageRadius = 2.0f;  // × |(2, 2, 2)| ≈ 6.9
    wreck->damageAmount = 10;

    // The near unit at 5 is inside the reach and the far one at 9 is outside, even less its own
    // 0.5 radius. The friendly unit is closest of the three but on a layer the mask leaves out.
    BaseUnitMono* near = UnitAt({5, 0, 0}, "Enemy");
    BaseUnitMono* far = UnitAt({9, 0, 0}, "Enemy");
    BaseUnitMono* friendly = UnitAt({1, 0, 0}, "Friendly");
    // Names no bodies at all: the damage has to come from a search around the wreck, not from
    // whatever it touched.
    Collision contact(nullptr, nullptr, Vector3::zero(), ContactPoint{});
    for (int i = 0; i < 2; ++i) {
        wreck->OnCollisionEnter(contact);
        EXPECT_TRUE(burst->isEmitting());
        Engine::StepFrames(30);
    }
    // Two contacts of 10 each take 100 down to 80, so a wreck hurts again on a later contact.
    EXPECT_EQ(Health(near), 80);
    EXPECT_EQ(Health(far), 100);
    EXPECT_EQ(Health(friendly), 100);
}

TEST_F(DestroyedVehicleTest, ShrinksAwayAfterItsTime) {
    GameObject* go = GameObject::Create("wreck");
    auto* wreck = go->AddComponent<DestroyedVehicle>();
    wreck->autoKillAfter = 2.0f;
    // Turns false once the object is destroyed. The plain pointer cannot tell, so it is not used
    // after the last run of frames.
    const Ref<GameObject> handle(go);
    // 119 frames is just under the 2 seconds, so the size must be untouched. At 150 frames, or 2.5
    // seconds, it is partly shrunk, and by 190 the object is gone.
    Engine::StepFrames(119);
    test::ExpectNear(go->transform()->localScale(), Vector3::one());
    Engine::StepFrames(31);
    EXPECT_LT(go->transform()->localScale().x, 0.8f);
    EXPECT_GT(go->transform()->localScale().x, 0.0f);
    Engine::StepFrames(40);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace sv
