/*
 * Checks when a behaviour's callbacks run: waking, starting, the passes of a frame, disabling and
 * destruction. Recorder objects append "name.callback" to one trace shared through the fixture,
 * and Take() empties it, so each expectation covers only what happened since the last one. Hooks
 * let a test change the world from inside a callback, which is where order matters most.
 * Engine::Step runs a whole frame: pending Starts, physics steps, Update, LateUpdate, then
 * deferred destroys and the freeing of memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using Trace = std::vector<std::string>;

// Writes "<object>.<callback>" for every callback; hooks let a test act inside one.
class Recorder : public Behaviour {
public:
    explicit Recorder(Trace* trace) : trace_(trace) {}

    // Runs after the "Update" line is written, so whatever the hook causes appears behind it in
    // the trace.
    std::function<void(Recorder&)> onUpdate;
    // Must be set before the object wakes. An active object wakes inside AddComponent, so this
    // hook is of use only on an inactive object or within a BuildScope.
    std::function<void(Recorder&)> onAwake;
    // Silences only Update and LateUpdate; the hooks still run and the other callbacks are still
    // noted.
    bool recordFrames = true;
    // Off by default because the number of physics steps in a frame depends on accumulated time,
    // which would clutter most traces.
    bool recordFixed = false;

    void Awake() override {
        Note("Awake");
        if (onAwake)
            onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames)
            Note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void FixedUpdate() override {
        if (recordFixed)
            Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (recordFrames)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

private:
    // The name is read at the time of the call, so the object must still be readable in OnDestroy
    // too.
    void Note(const char* what) { trace_->push_back(gameObject()->name() + "." + what); }
    Trace* trace_;
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public EngineTest {
protected:
    // For an object that is active in the hierarchy, Awake and OnEnable are already in the trace
    // when this returns, unless a BuildScope is open.
    Recorder* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Recorder>(&trace);
    }
    // The exchange hands out the lines and leaves an empty trace, while the address the recorders
    // hold stays valid.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(LifecycleTest, NewObjectWakesAtOnceAndStartsBeforeItsFirstFrame) {
    Make("a")->recordFixed = true;
    EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable"}));
    Engine::Step(0.02f);
    EXPECT_EQ(Take(), (Trace{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Engine::Step(0.01f);  // half a physics step: none this frame
    EXPECT_EQ(Take(), (Trace{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackChildrenUntilActivated) {
    Recorder* parent = Make("p");
    parent->gameObject()->SetActive(false);
    // Created under an inactive parent, so the child neither wakes nor is enabled until the parent
    // is switched on.
    Make("c", parent->transform());
    Take();
    Engine::Step(0.016f);
    EXPECT_TRUE(Take().empty());

    parent->gameObject()->SetActive(true);
    // The parent woke when it was made and gets only OnEnable, while the child wakes here for the
    // first time.
    EXPECT_EQ(Take(), (Trace{"p.OnEnable", "c.Awake", "c.OnEnable"}));
    Engine::Step(0.016f);
    // Each pass finishes for all behaviours before the next one begins, rather than one object
    // running all its callbacks in turn.
    EXPECT_EQ(Take(), (Trace{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate",
                             "c.LateUpdate"}));

    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(parent->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButWaitsForEnableToStart) {
    GameObject* go = GameObject::Create("d");
    // Inactive first, so that AddComponent does not wake the recorder and SetEnabled(false) comes
    // before its Awake.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(&trace);
    r->SetEnabled(false);
    go->SetActive(true);
    // Awake depends on the object being active, not on the behaviour's own switch; OnEnable and
    // Start wait for that switch.
    EXPECT_EQ(Take(), (Trace{"d.Awake"}));
    Engine::Step(0.016f);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Engine::Step(0.016f);
    EXPECT_EQ(Take(), (Trace{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, BehaviourDisabledInItsOwnUpdateStopsThatFrame) {
    Recorder* r = Make("s");
    Engine::Step(0.016f);
    Take();
    r->onUpdate = [](Recorder& self) { self.SetEnabled(false); };
    Engine::Step(0.016f);
    // No LateUpdate follows, because the later pass of the same frame already sees the behaviour
    // as disabled.
    EXPECT_EQ(Take(), (Trace{"s.Update", "s.OnDisable"}));
    Engine::Step(0.016f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ObjectsMadeDuringAFrameGetTheirFirstUpdateNextFrame) {
    Recorder* spawner = Make("spawner");
    Engine::Step(0.016f);
    Take();
    spawner->onUpdate = [this](Recorder& self) {
        Make("child");
        // Clears the hook so that just one child is made.
        self.onUpdate = nullptr;
    };
    Engine::Step(0.016f);
    EXPECT_EQ(Take(),
              (Trace{"spawner.Update", "child.Awake", "child.OnEnable", "spawner.LateUpdate"}));
    Engine::Step(0.016f);
    // The child's Start runs ahead of every Update of this frame, even that of the older spawner.
    EXPECT_EQ(Take(), (Trace{"child.Start", "spawner.Update", "child.Update", "spawner.LateUpdate",
                             "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameParentFirst) {
    Recorder* killer = Make("killer");
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->transform());
    // Weak handles rather than raw pointers, since they are tested after their objects are gone.
    Ref<GameObject> parentRef = parent->gameObject();
    Ref<Recorder> childRef = child;
    Engine::Step(0.016f);
    Take();
    killer->recordFrames = false;
    killer->onUpdate = [&](Recorder& self) {
        Object::Destroy(parentRef);
        EXPECT_TRUE(parentRef);  // still there until the end of the frame
        self.onUpdate = nullptr;
    };
    Engine::Step(0.016f);
    // The doomed objects still finish their Update and LateUpdate. Then the whole tree is
    // disabled, and only after that destroyed, parent before child in both rounds.
    EXPECT_EQ(Take(), (Trace{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                             "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Going through a dead handle throws instead of reaching freed memory.
    EXPECT_THROW(childRef->SetEnabled(true), MissingReferenceException);
    // Only the killer is left, as a root object and as a behaviour.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
    EXPECT_EQ(Lifecycle::behaviourCount(), 1u);
}

TEST_F(LifecycleTest, DestroyImmediateInOwnUpdateKeepsMemoryUntilTheFrameEnds) {
    Recorder* r = Make("self");
    Ref<Recorder> ref = r;
    Engine::Step(0.016f);
    Take();
    r->recordFrames = false;
    r->onUpdate = [&](Recorder& self) {
        // The object counts as dead at once, so the handle tests false, yet the Update that is
        // running still stands on its memory.
        Object::DestroyImmediate(self.gameObject());
        EXPECT_FALSE(ref);
        // Still safe to touch: freed only at the end of the frame (the sanitizer watches).
        EXPECT_EQ(self.gameObject()->name(), "self");
        EXPECT_EQ(Lifecycle::pendingFreeCount(), 1u);
    };
    Engine::Step(0.016f);
    // No LateUpdate is missing by accident: frame lines are off, and these two lines were written
    // inside the Update itself.
    EXPECT_EQ(Take(), (Trace{"self.OnDisable", "self.OnDestroy"}));
    EXPECT_EQ(Lifecycle::pendingFreeCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Recorder* r = Make("o");
    GameObject* go = r->gameObject();
    Object::Destroy(r);
    Object::Destroy(r);  // twice is once
    Engine::Step(0.016f);
    // The component still goes through its full first frame, Start included, and its destruction
    // is noted once despite the two calls.
    EXPECT_EQ(Take(), (Trace{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.LateUpdate",
                             "o.OnDisable", "o.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->componentCount(), 1u);  // the transform
}

TEST_F(LifecycleTest, ExceptionInOneBehaviourIsLoggedAndTheOthersRun) {
    LogCapture capture;
    GameObject::Create("bad")->AddComponent<Thrower>();
    Make("good");
    Engine::Step(0.016f);
    // The logged text names the class, the callback and the object, so a failure can be traced to
    // one behaviour.
    EXPECT_TRUE(capture->Contains(LogType::Exception, "Thrower.Update on \"bad\": boom"));
    EXPECT_EQ(Take(), (Trace{"good.Awake", "good.OnEnable", "good.Start", "good.Update",
                             "good.LateUpdate"}));
}

TEST_F(LifecycleTest, PhysicsStepsStopWhileTimeIsFrozen) {
    Recorder* r = Make("f");
    Engine::Step(0.016f);
    Take();
    r->recordFrames = false;
    int steps = 0;
    // Counts physics steps through a pointer to the local, which outlives every step made in this
    // test.
    struct Stepper : Behaviour {
        int* steps;
        explicit Stepper(int* s) : steps(s) {}
        void FixedUpdate() override { ++*steps; }
    };
    r->gameObject()->AddComponent<Stepper>(&steps);
    // Ten frames at 50 per second last 0.02 s each, one physics step apiece. The 0.016 s left over
    // from the first frame is too short to add an eleventh: 0.216 s holds ten steps.
    Engine::StepFrames(10, 50.0f);
    EXPECT_EQ(steps, 10);
    Time::SetTimeScale(0.0f);
    // With a scale of zero no time builds up, so the count stays at ten.
    Engine::StepFrames(10, 50.0f);
    EXPECT_EQ(steps, 10);
}

TEST_F(LifecycleTest, PauseAndFocusReachActiveBehaviours) {
    Make("a");
    Recorder* off = Make("off");
    // A disabled behaviour gets neither message, though its object is active.
    off->SetEnabled(false);
    Take();
    Lifecycle::SendApplicationPause(true);
    Lifecycle::SendApplicationFocus(false);
    EXPECT_EQ(Take(), (Trace{"a.Pause", "a.Blur"}));
}

TEST_F(LifecycleTest, BuildScopeWakesEveryObjectBeforeAnyStarts) {
    Recorder* first = nullptr;
    bool sawSecond = false;
    {
        // Holds back every wake until the scope closes, so objects built together can find each
        // other in Awake.
        Lifecycle::BuildScope build;
        first = Make("first");
        // Setting the hook after Make works only because the open scope has delayed Awake.
        first->onAwake = [&](Recorder&) {
            sawSecond = SceneManager::GetActiveScene().rootCount() == 2;
        };
        Make("second");
        EXPECT_TRUE(trace.empty());
    }
    // The first Awake already found two roots, so it ran after "second" was made.
    EXPECT_TRUE(sawSecond);
    EXPECT_EQ(Take(), (Trace{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(LifecycleTest, SurvivorsLeaveTheLoadedSceneList) {
    LogCapture capture;
    GameObject* keep = GameObject::Create("keep");
    GameObject* child = GameObject::Create("child", keep->transform());
    // A child object is refused with a warning; only a root can be moved to the survivors.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "root GameObjects"));
    // Passing the transform stands for its object, and the child moves along with it.
    Object::DontDestroyOnLoad(keep->transform());
    EXPECT_EQ(keep->scene().name(), SceneManager::kSurvivorSceneName);
    EXPECT_EQ(child->scene(), keep->scene());
    // The survivors' scene is not counted among the loaded ones, and the active scene has lost its
    // only root.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

// Overrides that call the empty default they replace, or that sit in a middle class or out
// of reach, are called every frame.
class CallsBase : public Behaviour {
public:
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
    void Update() override {
        // Calling the empty default must not be taken as a sign that the class has no Update of
        // its own.
        Behaviour::Update();
        ++updates;
    }
    void LateUpdate() override {
        Behaviour::LateUpdate();
        ++lateUpdates;
    }
    void FixedUpdate() override {
        Behaviour::FixedUpdate();
        ++fixedUpdates;
    }
};

class Middle : public Behaviour {};

class CallsMiddle : public Middle {
public:
    int updates = 0;
    void Update() override {
        Middle::Update();
        ++updates;
    }
};

// Inherits its Update from two levels up and overrides nothing itself.
class Leaf : public CallsMiddle {};

class PrivateOverride : public Behaviour {
public:
    int updates = 0;

private:
    // Access control does not affect virtual dispatch, so a private override must be found and
    // called as well.
    void Update() override { ++updates; }
};

TEST_F(LifecycleTest, EveryOverrideIsCalledEachFrameWhateverItCalls) {
    auto* base = GameObject::Create("base")->AddComponent<CallsBase>();
    auto* middle = GameObject::Create("middle")->AddComponent<CallsMiddle>();
    auto* leaf = GameObject::Create("leaf")->AddComponent<Leaf>();
    auto* hidden = GameObject::Create("hidden")->AddComponent<PrivateOverride>();
    // Cloning a live component copies its object too, and the clone must join the passes just as
    // the original does.
    auto* clone = Object::Instantiate(base);
    // Three frames of 0.02 s, so one physics step each and every counter ends at 3.
    Engine::StepFrames(3, 50.0f);
    for (const CallsBase* b : {base, clone}) {
        EXPECT_EQ(b->updates, 3);
        EXPECT_EQ(b->lateUpdates, 3);
        EXPECT_EQ(b->fixedUpdates, 3);
    }
    EXPECT_EQ(middle->updates, 3);
    EXPECT_EQ(leaf->updates, 3);
    EXPECT_EQ(hidden->updates, 3);
}

// Fills a pass, so that the behaviours made after it run in a long one.
class Idle : public Behaviour {
    void Update() override {}
    void LateUpdate() override {}
};

// What one Update does to a behaviour later in the same pass shows at once; the behaviour
// that acts runs first ("a"), the one acted on second ("b"); in a short pass and a long one.
TEST_F(LifecycleTest, ChangesMadeInAPassApplyToBehavioursLaterInIt) {
    struct Case {
        const char* name;
        // Applied to "b" from inside the Update of "a", before the pass has reached "b".
        std::function<void(Recorder& later)> act;
        // The lines that follow "a.Update", which is the same in every case and added below.
        Trace expected;
    };
    const std::vector<Case> cases = {
        {"disable", [](Recorder& b) { b.SetEnabled(false); }, {"b.OnDisable", "a.LateUpdate"}},
        {"deactivate",
         [](Recorder& b) { b.gameObject()->SetActive(false); },
         {"b.OnDisable", "a.LateUpdate"}},
        {"destroy now",
         [](Recorder& b) { Object::DestroyImmediate(b.gameObject()); },
         {"b.OnDisable", "b.OnDestroy", "a.LateUpdate"}},
        {"destroy at frame end",
         [](Recorder& b) { Object::Destroy(b.gameObject()); },
         {"b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
        {"switch off and on",
         [](Recorder& b) {
             // Switched off and on again before its turn, the behaviour keeps its place and still
             // gets this pass's Update.
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         {"b.OnDisable", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
    };
    // The same cases run with nothing ahead of the pair and with 5000 idle behaviours ahead, so
    // that a change is noticed however many behaviours the pass holds.
    for (const int before : {0, 5000}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(before));
            // Clears the idle objects and the pair of the previous case, which would otherwise run
            // in this one.
            Engine::Reset();
            for (int i = 0; i < before; ++i) {
                GameObject::Create("idle")->AddComponent<Idle>();
            }
            Recorder* a = Make("a");
            a->recordFrames = false;
            Recorder* b = Make("b");
            // Gets the Starts out of the way, so that the measured frame holds only passes and the
            // effects of the change.
            Engine::Step(0.016f);
            Take();
            a->recordFrames = true;
            a->onUpdate = [&](Recorder& self) {
                c.act(*b);
                // Acting once is enough, and "b" may no longer exist in a later frame.
                self.onUpdate = nullptr;
            };
            Engine::Step(0.016f);
            Trace expected = {"a.Update"};
            expected.insert(expected.end(), c.expected.begin(), c.expected.end());
            EXPECT_EQ(Take(), expected);
        }
    }
}

// The lists the passes run from are compacted at the end of a frame with destroys; the
// behaviours left keep their order and answer to their own switches.
TEST_F(LifecycleTest, BehavioursLeftByDestroysKeepTheirOrderAndSwitches) {
    std::vector<Recorder*> made;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        made.push_back(Make(name));
        made.back()->recordFrames = false;
    }
    // Destroys the component alone, so its object stays; having been enabled, it still gets
    // OnDisable and OnDestroy.
    Object::DestroyImmediate(made[1]);  // before its first frame: never starts
    Engine::Step(0.016f);
    EXPECT_EQ(Take(),
              (Trace{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable",
                     "d.Awake", "d.OnEnable", "e.Awake", "e.OnEnable", "b.OnDisable", "b.OnDestroy",
                     "a.Start", "c.Start", "d.Start", "e.Start"}));
    // Removes "c" from the middle at the end of this frame, which shifts the entries of "d" and
    // "e".
    Object::Destroy(made[2]->gameObject());
    Engine::Step(0.016f);
    Take();
    for (Recorder* r : {made[0], made[3], made[4]}) {
        r->recordFrames = true;
    }
    // If a switch still pointed to an old place in the list, this would turn off the wrong
    // behaviour; the trace shows that only "d" falls silent.
    made[3]->SetEnabled(false);
    Engine::Step(0.016f);
    EXPECT_EQ(Take(),
              (Trace{"d.OnDisable", "a.Update", "e.Update", "a.LateUpdate", "e.LateUpdate"}));
}

}  // namespace
}  // namespace sv
