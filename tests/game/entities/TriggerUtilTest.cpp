/*
 * Moves tagged spheres in and out of a trigger detector through real physics steps and checks
 * which enter and exit events come out, when the detector switches itself off, and in what order a
 * DetectorTrigger stores arrivals. A mover starts out of reach, is given a goal with MovePosition,
 * and its contact can be read after the next Step. Both handlers append to one shared list, so a
 * single comparison covers names, order and the absence of extra events.
 */
#include "game/entities/interaction/TriggerUtil.h"

#include <string>
#include <vector>

#include "game/entities/interaction/Detectors.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

class Probe : public BaseUnitMono {};

class TriggerUtilTest : public BattlefieldTest {
protected:
    TriggerUtil* Detector(const Vector3& at) {
        GameObject* go = GameObject::Create("detector");
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(1.0f);
        auto* trigger = go->AddComponent<TriggerUtil>();
        trigger->OnTriggerEnterEvent.Add([this](Collider& c) { events.push_back("enter " + c.name()); });
        trigger->OnTriggerExitEvent.Add([this](Collider& c) { events.push_back("exit " + c.name()); });
        return trigger;
    }
    Rigidbody* Mover(const std::string& name, const std::string& tag, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        // Together with the detector's radius of 1, contact begins once the centres are less than
        // 1.5 apart: a start 5 units away is clear, while a stop at 0.3 is well inside.
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        go->AddComponent<Probe>();
        auto* body = go->AddComponent<Rigidbody>();
        // Kinematic, so neither gravity nor a push from another body can take the mover off the
        // path the test sets.
        body->SetIsKinematic(true);
        return body;
    }
    static void Step() { Engine::Step(0.02f); }

    std::vector<std::string> events;
};

TEST_F(TriggerUtilTest, BecomesADetectorTriggerAndFiltersByTag) {
    TriggerUtil* trigger = Detector({0, 0, 0});
    EXPECT_TRUE(trigger->triggerCollider()->isTrigger());
    EXPECT_TRUE(trigger->gameObject()->CompareTag("Detector"));
    trigger->tagFilters = {"Enemy", "Player"};

    Rigidbody* rock = Mover("rock", "Untagged", {5, 0, 0});
    Rigidbody* enemy = Mover("enemy", "Enemy", {-5, 0, 0});
    // Carries the detector's own tag, which is not in the filter list, so it must be ignored just
    // as the untagged rock is.
    Rigidbody* other = Mover("other detector", "Detector", {0, 0, 5});
    rock->MovePosition({0, 0, 0});
    enemy->MovePosition({0.3f, 0, 0});
    other->MovePosition({0, 0, 0.3f});
    Step();
    enemy->MovePosition({-5, 0, 0});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter enemy", "exit enemy"}));
}

TEST_F(TriggerUtilTest, FiresOnceWhenAskedAndRunsItsWiredCalls) {
    TriggerUtil* trigger = Detector({0, 0, 0});
    trigger->disableOnFirstEnter = true;
    int wired = 0;
    auto* probe = Mover("a", "Untagged", {5, 0, 0})->GetComponent<Probe>();
    trigger->onTriggerEnterUnityEvent.Add(probe, [&wired](Probe&) { ++wired; });
    // Arrives one step after "a"; a detector still listening by then would add "enter b" to the
    // events and fail the comparison.
    Rigidbody* b = Mover("b", "Untagged", {-5, 0, 0});
    probe->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Step();
    b->MovePosition({0, 0, 0});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter a"}));
    EXPECT_EQ(wired, 1);
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

TEST_F(TriggerUtilTest, TheVicinityKeepsEntitiesInArrivalOrder) {
    TriggerUtil* trigger = Detector({0, 0, 0});
    auto* detector = trigger->gameObject()->AddComponent<DetectorTrigger>();
    detector->triggerUtil = trigger;
    detector->SetEnabled(false);
    detector->SetEnabled(true);  // wired after it was added: subscribes now
    // Created before "first" but sent in a step later, so a list sorted by creation would come out
    // the other way round.
    Rigidbody* second = Mover("second", "Untagged", {-5, 0, 0});
    Rigidbody* first = Mover("first", "Untagged", {5, 0, 0});
    first->MovePosition({0.2f, 0, 0});
    Step();
    second->MovePosition({-0.2f, 0, 0});
    Step();
    std::vector<std::string> names;
    for (const auto& entity : detector->vicinity()) {
        names.push_back(entity->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
    first->MovePosition({5, 0, 0});
    Step();
    EXPECT_EQ(detector->vicinity().size(), 1u);
}

}  // namespace
}  // namespace sv
