/*
 * Moves bodies in and out of zones and checks the exact list of trigger and contact events,
 * including their order. A test places objects, requests moves with MovePosition or the transform,
 * runs Physics1 and compares what Take returns, which also empties the list for the next check.
 * Requested moves count only once a step has run, so a check without a Physics1 before it would
 * see stale state. In the expected lists the side made first is told first, and a child collider's
 * object is told before its body's object.
 */
#include <functional>

#include "platform/engine/physics/CharacterController.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

namespace sv {
namespace {

// The walker is made before the zone, so its line comes first in both the enter and the exit.
TEST_F(PhysicsTest, TriggerEnterAndExitReachBothSidesOverFrames) {
    Rigidbody* walker = Walker("walker", {-3, 0, 0});
    Zone("zone", {0, 1, 0}, {2, 2, 2});
    Physics1();
    EXPECT_TRUE(Take().empty());

    walker->MovePosition({-1.2f, 0, 0});  // capsule edge at -0.7: inside the zone from x = -1
    Physics1();
    EXPECT_EQ(Take(), (Events{"walker enter zone", "zone enter walker"}));
    walker->MovePosition({0, 0, 0});
    Physics1();
    EXPECT_TRUE(Take().empty()) << "staying inside raises nothing";
    // With the capsule reaching 0.5 from its centre, the trailing edge is at 1.6 - 0.5 = 1.1, just
    // past the zone's face at x = 1, so this step raises the exit.
    walker->MovePosition({1.6f, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"walker exit zone", "zone exit walker"}));
}

// The behaviours that hear an object's events are looked up once and kept; adding or removing
// one, on the object or on its body's, must show at the next event.
TEST_F(PhysicsTest, ReceiversAddedOrRemovedAfterAnEventHearTheNextOneOrNot) {
    GameObject* unit = Object("unit", {-3, 0, 0});
    unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hand = Object("hand", {-3, 0, 0}, unit->transform());
    hand->AddComponent<SphereCollider>()->SetCenter({0, 1, 0});
    Zone("zone", {0, 1, 0}, {2, 2, 2});
    auto* body = unit->GetComponent<Rigidbody>();
    body->MovePosition({0, 0, 0});
    Physics1();
    // Three lines for one pair: the hand owns the collider, the unit above it owns the body, and
    // both hear. The zone is told once, of the collider it met and not of the body.
    EXPECT_EQ(Take(), (Events{"hand enter zone", "unit enter zone", "zone enter hand"}));

    // The late recorders write to a list of their own, so the fixture's list keeps its three lines
    // and shows that the first receivers are neither lost nor told twice.
    Events late;
    auto* handLate = hand->AddComponent<PhysicsRecorder>(&late);
    auto* unitLate = unit->AddComponent<PhysicsRecorder>(&late);
    body->MovePosition({-3, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"hand exit zone", "unit exit zone", "zone exit hand"}));
    EXPECT_EQ(late, (Events{"hand exit zone", "unit exit zone"}));

    // Gone, and their memory with them by the frame's end: neither hears the next enter.
    Object::Destroy(handLate);
    Object::Destroy(unitLate);
    // Object::Destroy does not act at once, so frames have to pass before the next move. Without
    // them the two recorders could still be there to hear the enter.
    Engine::Step(0.001f);
    Engine::Step(0.001f);
    body->MovePosition({0, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"hand enter zone", "unit enter zone", "zone enter hand"}));
    // Nothing empties this list, so it still holds the two exits from before. A third line would
    // mean a removed receiver was called.
    EXPECT_EQ(late, (Events{"hand exit zone", "unit exit zone"}));
}

// The two colliders overlap from the start, so the missing body is the one thing that keeps the
// pair silent.
TEST_F(PhysicsTest, TriggerNeedsABodyOnOneSide) {
    Zone("zone", {0, 1, 0}, {2, 2, 2});
    GameObject* post = Object("post", {0, 0, 0});
    post->AddComponent<SphereCollider>();
    Physics1();
    EXPECT_TRUE(Take().empty());

    // A body added later carries the collider from the next step on.
    post->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Nothing has moved since the silent step. The enter comes from the new body alone, so a pair
    // has to be looked at again when a collider gains a body.
    Physics1();
    EXPECT_EQ(Take(), (Events{"zone enter post", "post enter zone"}));
}

// A body's colliders look for their pairs together: one far from the others still finds its
// own, each keeps only what it touches, and a pair whose other side moves off is left.
TEST_F(PhysicsTest, CollidersOfOneBodyFarApartEachEnterAndExitTheirOwnPairs) {
    GameObject* unit = Object("unit", {0, 0, 0});
    unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
    unit->AddComponent<SphereCollider>();
    // The scout is a child at x = 12 with no body of its own, so it travels with the unit, and the
    // unit's object hears its events too. A collider on the body's own object reports once, not
    // twice, as "unit enter near" shows.
    Object("scout", {12, 0, 0}, unit->transform())->AddComponent<SphereCollider>();
    Zone("near", {0.9f, 0, 0}, {1, 1, 1});
    BoxCollider* far = Zone("far", {12.9f, 0, 0}, {1, 1, 1});
    Physics1();
    EXPECT_EQ(Take(), (Events{"unit enter near", "near enter unit", "scout enter far",
                              "unit enter far", "far enter scout"}));

    // Here the side without a body moves, through its transform. Its nearest face goes to z = 2 -
    // 0.5 = 1.5, out of the scout's reach, and the exit must come although the unit stood still.
    far->transform()->SetPosition({12.9f, 0, 2});
    Physics1();
    EXPECT_EQ(Take(), (Events{"scout exit far", "unit exit far", "far exit scout"}));
    // The body carries the scout onto the near zone and its own collider off it.
    unit->GetComponent<Rigidbody>()->MovePosition({-11.8f, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"unit exit near", "near exit unit", "scout enter near",
                              "unit enter near", "near enter scout"}));
}

// A character controller is a body of its own for triggers.
TEST_F(PhysicsTest, CharacterControllerEntersAndLeavesAZone) {
    GameObject* bearer = Object("bearer", {-3, 0, 0});
    bearer->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
    Zone("zone", {0, 1, 0}, {2, 2, 2});
    Physics1();
    EXPECT_TRUE(Take().empty());
    // The object is moved by its transform and has no Rigidbody, yet the zone must notice it. The
    // bearer hears each event once, since collider and body are the same component here.
    bearer->transform()->SetPosition({0, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"bearer enter zone", "zone enter bearer"}));
    bearer->transform()->SetPosition({3, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"bearer exit zone", "zone exit bearer"}));
}

TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToItsBody) {
    GameObject* unit = Object("unit", {0, 0, 0});
    unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* detector = Object("detector", {0, 0, 0}, unit->transform());
    auto* sensor = detector->AddComponent<SphereCollider>();
    sensor->SetRadius(3);
    sensor->SetIsTrigger(true);
    EXPECT_EQ(sensor->attachedRigidbody(), unit->GetComponent<Rigidbody>());
    // The tag is made solid, so the sensor is the only trigger of the pair. Its box spans x = 2 to
    // 3 and lies within the sensor's radius of 3. The tag has no body, so the pair counts only
    // because the sensor finds one on its parent.
    Zone("tag", {2.5f, 0, 0}, {1, 1, 1})->SetIsTrigger(false);
    Physics1();
    EXPECT_EQ(Take(), (Events{"detector enter tag", "unit enter tag", "tag enter detector"}));
}

TEST_F(PhysicsTest, ColliderMovedUnderAnotherBodyReportsForThatBody) {
    Rigidbody* first = Walker("first", {0, 0, 0});
    Rigidbody* second = Walker("second", {10, 0, 0});
    GameObject* sensor = Object("sensor", {0, 0, 0}, first->transform());
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    Physics1();
    // Drops whatever the starting layout raised, so that the next check sees only what follows the
    // change of parent.
    Take();

    // Passing false keeps the local position, so the sensor jumps to the second walker at x = 10.
    // The tag's near face is at z = 3 - 0.5 = 2.5, within the radius of 3 set below. The sensor
    // also overlaps the second walker's capsule, but colliders of one body raise nothing between
    // them.
    sensor->transform()->SetParent(second->transform(), false);
    Zone("tag", {10, 0.5f, 3}, {1, 1, 1})->SetIsTrigger(false);
    sphere->SetRadius(3);
    EXPECT_EQ(sphere->attachedRigidbody(), second);
    Physics1();
    EXPECT_EQ(Take(), (Events{"sensor enter tag", "second enter tag", "tag enter sensor"}));

    // Under no body it is a static zone of its own, which the walker it left now enters.
    sensor->transform()->SetParent(nullptr, true);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    Physics1();
    EXPECT_EQ(Take(), (Events{"second enter sensor", "sensor enter second"}));
}

TEST_F(PhysicsTest, ZoneDestroyedAtOnceInItsEnterMisleadsNoLaterEvent) {
    // The crate breaks at the first touch and drops a tag far away; the second walker of the
    // same step neither hears of the crate nor of the tag.
    struct Breaks : Behaviour {
        void OnTriggerEnter(Collider&) override {
            Object::DestroyImmediate(gameObject());
            // A new collider is made inside the callback, while the pair with the second walker is
            // still waiting to be told. That pair must not be taken for one with the tag.
            GameObject* tag = GameObject::Create("tag");
            tag->transform()->SetPosition({50, 0, 0});
            tag->AddComponent<SphereCollider>();
        }
    };
    BoxCollider* crate = Zone("crate", {0, 1, 0}, {2, 2, 2});
    crate->gameObject()->AddComponent<Breaks>();
    Rigidbody* w1 = Walker("w1", {-6, 0, 0});
    Rigidbody* w2 = Walker("w2", {6, 0, 0});
    // Both walkers reach the crate in the same step, with edges at -0.7 and 0.7 inside its faces
    // at -1 and 1. The first pair is still told to both sides although the crate is destroyed
    // between the two calls.
    w1->MovePosition({-1.2f, 0, 0});
    w2->MovePosition({1.2f, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"crate enter w1", "w1 enter crate"}));
    // A further step shows that the first walker gets no exit for the destroyed crate.
    Physics1();
    EXPECT_TRUE(Take().empty());
}

// One way for a collider to drop out of the world, and the way back. comeBack is null where there
// is none, as after a destroy, and must be tested before the call, because calling an empty
// std::function throws.
struct GoAway {
    const char* name;
    std::function<void(Collider&)> leave;
    std::function<void(Collider&)> comeBack;
};

TEST_F(PhysicsTest, LeavingByDisableDeactivateOrDestroyRaisesNoExitAndComingBackEntersAgain) {
    const std::vector<GoAway> ways = {
        {"disable", [](Collider& c) { c.SetEnabled(false); },
         [](Collider& c) { c.SetEnabled(true); }},
        {"deactivate", [](Collider& c) { c.gameObject()->SetActive(false); },
         [](Collider& c) { c.gameObject()->SetActive(true); }},
        {"destroy", [](Collider& c) { Object::Destroy(c.gameObject()); }, nullptr},
    };
    for (const auto& way : ways) {
        // Each way starts in an empty world. The event list belongs to the fixture and not to the
        // engine, so it is cleared separately.
        Engine::Reset();
        events.clear();
        Walker("walker", {0, 0, 0});
        BoxCollider* zone = Zone("zone", {0, 1, 0}, {2, 2, 2});
        Physics1();
        ASSERT_EQ(Take(), (Events{"walker enter zone", "zone enter walker"})) << way.name;

        way.leave(*zone);
        // Two steps, so that an exit raised one step late would be caught as well.
        Physics1();
        Physics1();
        EXPECT_TRUE(Take().empty()) << way.name;
        if (way.comeBack) {
            way.comeBack(*zone);
            // The walker has stood in the zone all along. The enter comes again because the old
            // pair was forgotten when the zone left.
            Physics1();
            EXPECT_EQ(Take(), (Events{"walker enter zone", "zone enter walker"})) << way.name;
        }
    }
}

TEST_F(PhysicsTest, ZoneThatSwitchesItselfOffOnEnterStillReachesTheOtherSide) {
    struct OneShot : Behaviour {
        void OnTriggerEnter(Collider&) override { gameObject()->SetActive(false); }
    };
    BoxCollider* zone = Zone("zone", {0, 1, 0}, {2, 2, 2});  // the lower id: told first
    zone->gameObject()->AddComponent<OneShot>();
    Rigidbody* walker = Walker("walker", {-3, 0, 0});
    walker->MovePosition({0, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
    EXPECT_FALSE(zone->gameObject()->activeSelf());
    // The zone is inactive by now, so walking out of it raises no exit.
    walker->MovePosition({-3, 0, 0});
    Physics1();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, CollisionMatrixSwitchedDuringPlayFiltersContactsAndTriggersNotQueries) {
    const int friendly = LayerMask::NameToLayer("Friendly");
    Rigidbody* a = Walker("a", {0, 0, 0});
    // The capsules reach 0.5 each and stand 0.9 apart, so they overlap by 0.1 and would touch at
    // once if the matrix let them.
    Rigidbody* b = Walker("b", {0.9f, 0, 0});
    a->gameObject()->SetLayer(friendly);
    b->gameObject()->SetLayer(friendly);
    Physics::IgnoreLayerCollision(friendly, friendly, true);
    Physics1();
    EXPECT_TRUE(Take().empty());
    // The sphere covers x = 0.35 to 0.55, which cuts both capsules (up to 0.5 and from 0.4).
    // Queries do not consult the matrix, so both are found while their layers ignore each other.
    EXPECT_EQ(Physics::OverlapSphere({0.45f, 1, 0}, 0.1f).size(), 2u);

    Physics::IgnoreLayerCollision(friendly, friendly, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(friendly, friendly));
    Physics1();
    EXPECT_EQ(Take(), (Events{"a hit b", "b hit a"}));
    Physics1();
    EXPECT_TRUE(Take().empty()) << "a contact begins once";

    // Ignoring again drops the contact; allowing again begins it anew.
    Physics::IgnoreLayerCollision(friendly, friendly);
    // This step must run between the two switches: it is where the contact is dropped. Its events
    // are not taken, so one raised by the drop would show up in the next comparison.
    Physics1();
    Physics::IgnoreLayerCollision(friendly, friendly, false);
    Physics1();
    EXPECT_EQ(Take(), (Events{"a hit b", "b hit a"}));

    // A reset world starts with every layer colliding again.
    Physics::IgnoreLayerCollision(friendly, friendly);
    Engine::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(friendly, friendly));

    // The capture has to exist before the call whose message it is to hold. Layer 32 is one past
    // the last valid number.
    LogCapture capture;
    Physics::IgnoreLayerCollision(32, 0);
    EXPECT_TRUE(capture->Contains(LogType::Error, "Layer numbers must be between 0 and 31"));
}

TEST_F(PhysicsTest, KinematicBodyRunningIntoADynamicOneReportsToBoth) {
    Rigidbody* jeep = Walker("jeep", {-3, 0, 0});
    GameObject* crate = Object("crate", {0, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    Physics1();
    EXPECT_TRUE(Take().empty());
    // The jeep's edge arrives at -0.9 + 0.5 = -0.4, inside the crate around the origin. Neither
    // collider is a trigger, so the report is a hit and not an enter.
    jeep->MovePosition({-0.9f, 0, 0});
    Physics1();
    EXPECT_EQ(Take(), (Events{"jeep hit crate", "crate hit jeep"}));
}

TEST_F(PhysicsTest, CallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    struct Thrower : Behaviour {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    Rigidbody* walker = Walker("walker", {0, 0, 0});
    walker->gameObject()->AddComponent<Thrower>();
    Zone("zone", {0, 1, 0}, {2, 2, 2});
    // Set up before the step, because the exception is caught and logged while the events are
    // being delivered. The zone's line below shows that delivery goes on after the throw.
    LogCapture capture;
    Physics1();
    EXPECT_EQ(Take(), (Events{"walker enter zone", "zone enter walker"}));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "boom"));
}

// Units walking through zones: the same steps give the same events in the same order.
Events RunCrowd(PhysicsTest& test,
                const std::function<Rigidbody*(const std::string&, Vector3)>& walker,
                const std::function<void(const std::string&, Vector3)>& zone, Events& events) {
    std::vector<Rigidbody*> walkers;
    for (int i = 0; i < 6; ++i) {
        walkers.push_back(walker("w" + std::to_string(i), {static_cast<float>(i) * 0.7f, 0, -6}));
    }
    for (int i = 0; i < 3; ++i) {
        zone("z" + std::to_string(i), {static_cast<float>(i) * 1.5f, 1, 0});
    }
    // Walker i asks for 0.05 + 0.01 * i more each frame, so the crowd spreads out and reaches the
    // zones at different times. If each request took effect, w0 would end at z = -6 + 120 * 0.05 =
    // 0 and w5 at z = 6, well past the zones' far side at 0.5.
    for (int frame = 0; frame < 120; ++frame) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const Vector3 p = walkers[i]->position();
            walkers[i]->MovePosition(p + Vector3{0, 0, 0.05f + 0.01f * static_cast<float>(i)});
        }
        Engine::Step(1.0f / 60.0f);
    }
    (void)test;
    // Hands the events over and leaves the list empty, so the next run starts from nothing.
    return std::exchange(events, {});
}

TEST_F(PhysicsTest, SameStepsGiveSameEventsInSameOrder) {
    // The lambdas lend the fixture's helpers to the free function, so both runs build the same
    // objects in the same order, which the order of events depends on.
    auto walker = [this](const std::string& n, Vector3 p) { return Walker(n, p); };
    auto zone = [this](const std::string& n, Vector3 p) { Zone(n, p, {1, 2, 1}); };
    const Events first = RunCrowd(*this, walker, zone, events);
    Engine::Reset();
    const Events second = RunCrowd(*this, walker, zone, events);
    // Guards the comparison below: two runs without events would be equal too.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace sv
