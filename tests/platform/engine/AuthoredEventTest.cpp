/*
 * Checks AuthoredEvent, a list of calls that are each bound to a target component. The tests add
 * lambdas for Counter targets, invoke the event and read the hits and the order of the calls. They
 * cover a destroyed target, a cloned prefab and a list that changes while it runs.
 */
#include <gtest/gtest.h>

#include "platform/engine/AuthoredEvent.h"
#include "platform/engine/Behaviour.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class Counter : public Behaviour {
public:
    int hits = 0;
};

// Carries the event the way a trigger relay does: wired on the template.
class Relay : public Behaviour {
public:
    AuthoredEvent onEnter;
};

class AuthoredEventTest : public EngineTest {};

TEST_F(AuthoredEventTest, RunsEveryCallInOrderAndSkipsDeadTargets) {
    GameObject* go = GameObject::Create("targets");
    Counter* first = go->AddComponent<Counter>();
    // The second counter sits on its own object, so it can be destroyed without taking the first
    // one along.
    Counter* second = GameObject::Create("second")->AddComponent<Counter>();
    std::vector<int> order;
    AuthoredEvent event;
    event.Add(first, [&order](Counter& c) { ++c.hits; order.push_back(1); });
    event.Add(second, [&order](Counter& c) { ++c.hits; order.push_back(2); });

    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Object::DestroyImmediate(second->gameObject());
    event.Invoke();
    EXPECT_EQ(first->hits, 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

TEST_F(AuthoredEventTest, ACloneCallsItsOwnTarget) {
    GameObject* prefab = GameObject::Create("Door");
    // The target is a child of the prefab, so cloning the door also clones the hinge. The copied
    // event must then point at the new hinge instead of the original.
    Counter* prefabCounter = GameObject::Create("Hinge", prefab->transform())->AddComponent<Counter>();
    Relay* relay = prefab->AddComponent<Relay>();
    relay->onEnter.Add(prefabCounter, [](Counter& c) { ++c.hits; });

    GameObject* clone = Object::Instantiate(prefab);
    Counter* cloneCounter = clone->GetComponentInChildren<Counter>();
    ASSERT_NE(cloneCounter, prefabCounter);
    clone->GetComponent<Relay>()->onEnter.Invoke();

    EXPECT_EQ(cloneCounter->hits, 1);
    EXPECT_EQ(prefabCounter->hits, 0);
}

TEST_F(AuthoredEventTest, ACallMayChangeTheListWhileItRuns) {
    Counter* counter = GameObject::Create("c")->AddComponent<Counter>();
    AuthoredEvent event;
    // The first call empties the list, yet the second still adds its 10, giving 11. The next
    // Invoke finds no calls, so the count stays there.
    event.Add(counter, [&event](Counter& c) {
        ++c.hits;
        event.Clear();
    });
    event.Add(counter, [](Counter& c) { c.hits += 10; });

    event.Invoke();
    EXPECT_EQ(counter->hits, 11);  // the running pass finishes as it began
    event.Invoke();
    EXPECT_EQ(counter->hits, 11);
}

}  // namespace
}  // namespace sv
