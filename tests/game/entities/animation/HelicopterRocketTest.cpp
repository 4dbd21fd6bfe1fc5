/*
 * Fires rockets and checks how a flight ends: on the ground, on a solid collider, by running out
 * of time or by being switched off. Fire takes the start, the target, the speed and whether to
 * wobble; the frames then carry the rocket on, and the launcher above it in the hierarchy hears of
 * the start and of a hit. Flights that time out or are cut short report no hit. The heading
 * survives from one flight to the next, so the order of shots on one rocket matters.
 */
#include "game/entities/animation/HelicopterRocket.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "framework/utils/VectorExtensions.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Records what the rocket reports. The rocket is never given this object, so it must find it on
// its parent.
class Launcher : public Behaviour, public IRocketHitListener {
public:
    void OnRocketHit(const Vector3& point) override { hits.push_back(point); }
    void OnRocketStartFire() override { ++starts; }
    std::vector<Vector3> hits;
    int starts = 0;
};

class HelicopterRocketTest : public BattlefieldTest {
protected:
    HelicopterRocket* Rocket(bool withLauncher = true) {
        GameObject* heli = GameObject::Create("helicopter");
        // Without a launcher the fixture's pointer stays null, so such a test must not read hits
        // or starts.
        if (withLauncher) {
            launcher = heli->AddComponent<Launcher>();
        }
        GameObject* go = GameObject::Create("rocket", heli->transform());
        auto* rocket = go->AddComponent<HelicopterRocket>();
        auto* trail = GameObject::Create("trail", go->transform())->AddComponent<ParticleSystem>();
        trail->main.playOnAwake = false;
        rocket->_particleSystem = trail;
        return rocket;
    }
    // The cast drops any fraction of a frame, so a time that is not a whole number of frames flies
    // slightly short.
    static void Fly(float seconds) { Engine::StepFrames(static_cast<int>(seconds * 60.0f)); }

    Launcher* launcher = nullptr;
};

TEST_F(HelicopterRocketTest, LandsOnTheGroundWhereItFallsBelowIt) {
    HelicopterRocket* rocket = Rocket();
    rocket->Fire({0, 5, 0}, {3, 0, 0}, 20.0f, false);
    EXPECT_EQ(launcher->starts, 1);
    EXPECT_TRUE(rocket->_particleSystem->isEmitting());
    // The path is about 5.8 units long, some 0.3 s at this speed, so one second is ample.
    Fly(1.0f);
    ASSERT_EQ(launcher->hits.size(), 1u);
    // The point is where the rocket was found below 0, not moved back up to the ground. A frame
    // covers a third of a unit, which keeps the overshoot small.
    EXPECT_LT(launcher->hits[0].y, 0.0f);
    EXPECT_LT(Vector3::Distance(launcher->hits[0], {3, 0, 0}), 1.0f);
    EXPECT_FALSE(rocket->hasFired());
    EXPECT_FALSE(rocket->_particleSystem->isEmitting());
}

TEST_F(HelicopterRocketTest, RayStopsAtSolidsAndPassesTriggers) {
    GameObject* zone = GameObject::Create("zone");
    zone->transform()->SetPosition({5, 2, 0});
    zone->AddComponent<SphereCollider>()->SetIsTrigger(true);
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetPosition({10, 2, 0});
    wall->AddComponent<BoxCollider>()->SetSize({1, 10, 10});

    HelicopterRocket* rocket = Rocket();
    rocket->Fire({0, 2, 0}, {20, 2, 0}, 10.0f, false);
    Fly(2.0f);
    ASSERT_EQ(launcher->hits.size(), 1u);
    // The wall is 1 thick and centred at x = 10, so its near face is at 9.5. The trigger at x = 5
    // lies on the path and must not stop the rocket.
    test::ExpectNear(launcher->hits[0], Vector3(9.5f, 2, 0), 0.01f);
}

TEST_F(HelicopterRocketTest, AZeroTargetNeverSteersAndTimesOutQuietly) {
    HelicopterRocket* rocket = Rocket();
    // A zero vector counts as no target and not as the origin. With no earlier flight there is no
    // heading either, so the rocket hangs where it started until it expires, between 4.9 and 5.1
    // s.
    rocket->Fire({0, 3, 0}, Vector3::zero(), 10.0f, false);
    Fly(4.9f);
    EXPECT_TRUE(rocket->hasFired());
    test::ExpectNear(rocket->transform()->position(), Vector3(0, 3, 0));
    Fly(0.2f);
    EXPECT_FALSE(rocket->hasFired());
    EXPECT_TRUE(launcher->hits.empty());
}

TEST_F(HelicopterRocketTest, NextFlightStartsFromTheLastDirection) {
    HelicopterRocket* rocket = Rocket();
    // The target is ten seconds away, so the first flight is still under way, heading along x,
    // when the second begins.
    rocket->Fire({0, 3, 0}, {100, 3, 0}, 10.0f, false);
    Fly(1.0f);
    const Vector3 heading = rocket->direction().normalized();
    ASSERT_GT(heading.x, 0.99f);
    rocket->Fire({0, 3, 0}, Vector3::zero(), 10.0f, false);
    Fly(0.5f);
    // Half a second at 10 a second is 5 units along the old heading, although the second shot has
    // no target.
    EXPECT_GT(rocket->transform()->position().x, 4.5f);
    EXPECT_NEAR(rocket->transform()->position().y, 3.0f, 1e-3f);
}

TEST_F(HelicopterRocketTest, WobblingRocketsStillReachTheirTarget) {
    HelicopterRocket* rocket = Rocket();
    rocket->Fire({0, 10, 0}, {6, 0, 6}, 15.0f, true);
    Fly(3.0f);
    ASSERT_EQ(launcher->hits.size(), 1u);
    // Height is flattened out, leaving the distance on the ground; the wide margin allows for
    // where the wobble carries the rocket down.
    EXPECT_LT(Vector3::Distance(WithY(launcher->hits[0], 0), {6, 0, 6}), 5.0f);
}

TEST_F(HelicopterRocketTest, WithoutALauncherItFliesAndStops) {
    HelicopterRocket* rocket = Rocket(false);
    rocket->Fire({0, 5, 0}, {0, 0, 3}, 20.0f, false);
    Fly(1.0f);
    EXPECT_FALSE(rocket->hasFired());
}

TEST_F(HelicopterRocketTest, DisablingGrounds) {
    HelicopterRocket* rocket = Rocket();
    rocket->Fire({0, 5, 0}, {0, 0, 30}, 5.0f, false);
    // Nothing is stepped between firing and switching off, so the rocket must still be at its
    // start after half a second, its flight not resumed.
    rocket->gameObject()->SetActive(false);
    rocket->gameObject()->SetActive(true);
    EXPECT_FALSE(rocket->hasFired());
    Fly(0.5f);
    test::ExpectNear(rocket->transform()->position(), Vector3(0, 5, 0));
}

}  // namespace
}  // namespace sv
