/*
 * Checks when a suspended coroutine resumes and what ends it early, with the engine stepped by
 * hand. The fixture puts one host behaviour in the scene and lends it a trace. A test wraps a wait
 * in After, starts it on the host and has FramesUntil turn the finished flag into a frame count.
 * Counter never finishes by itself, so it serves the tests that stop routines, and RoutineRunner's
 * running count shows whether one was left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class Host : public Behaviour {
public:
    // Must be set before the host sees its first active frame, since LateUpdate dereferences it
    // unchecked.
    std::vector<std::string>* trace = nullptr;
    void LateUpdate() override { trace->push_back("LateUpdate"); }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
        host->trace = &trace;
    }
    // Steps frames until `flag` is set; the frame count it took, or -1.
    int FramesUntil(const bool& flag, int limit = 200) {
        // The flag is read after each step, so 1 means the very next frame. It comes by reference
        // because a routine changes it during the step.
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Step(1.0f / 60.0f);
            if (flag)
                return frame;
        }
        return -1;
    }

    Host* host = nullptr;
    std::vector<std::string> trace;
};

// The wait is taken by value and so lives in the coroutine's own frame, which lets callers pass
// temporaries. What done points to must outlive the routine.
Routine After(auto wait, bool* done) {
    co_await wait;
    *done = true;
}

TEST_F(RoutineTest, WaitsResumeAtTheirFrame) {
    struct Case {
        const char* name;
        std::function<Routine(bool*)> make;
        int frames;
    };
    // Counts follow from steps of 1/60 s: 0.5 s is 30 frames and 0.25 s is 15. A wait of zero
    // seconds still costs one frame.
    const std::vector<Case> cases = {
        {"next frame", [](bool* d) { return After(NextFrame{}, d); }, 1},
        {"seconds", [](bool* d) { return After(WaitForSeconds(0.5f), d); }, 30},
        {"real seconds", [](bool* d) { return After(WaitForSecondsRealtime(0.25f), d); }, 15},
        {"zero seconds", [](bool* d) { return After(WaitForSeconds(0.0f), d); }, 1},
    };
    for (const Case& c : cases) {
        bool done = false;
        host->StartRoutine(c.make(&done));
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(FramesUntil(done), c.frames) << c.name;
    }
}

TEST_F(RoutineTest, GameTimeWaitsStopWithTheTimeScale) {
    bool game = false, real = false;
    host->StartRoutine(After(WaitForSeconds(0.1f), &game));
    host->StartRoutine(After(WaitForSecondsRealtime(0.1f), &real));
    Time::SetTimeScale(0.0f);
    // With the scale at zero the scaled wait makes no headway, while the real-time one runs out
    // within these frames.
    Engine::StepFrames(30);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    // None of the 0.1 s was used up while time stood still, so the full six frames of 1/60 s
    // remain.
    EXPECT_EQ(FramesUntil(game), 6);
}

TEST_F(RoutineTest, ConditionsOperationsAndOtherRoutines) {
    bool flag = false, untilDone = false, whileDone = false;
    host->StartRoutine(After(WaitUntil([&] { return flag; }), &untilDone));
    host->StartRoutine(After(WaitWhile([&] { return !flag; }), &whileDone));
    // While flag is false, WaitUntil's condition is false and WaitWhile's is true, so both hold;
    // flipping the one flag releases both.
    Engine::StepFrames(3);
    EXPECT_FALSE(untilDone || whileDone);
    flag = true;
    Engine::Step(0.016f);
    EXPECT_TRUE(untilDone && whileDone);

    SceneManager::RegisterScene("Studio", [](Scene) {});
    bool loaded = false;
    host->StartRoutine(
        After(SceneManager::LoadSceneAsync("Studio", LoadSceneMode::Additive), &loaded));
    // The load finishes on its second frame, and the waiting routine resumes in that same frame.
    EXPECT_EQ(FramesUntil(loaded), 2);

    // A held request stays pending however many frames pass, until CompleteRequest names it. That
    // puts the moment of arrival in the test's hands.
    Resources::SetHoldRequests(true);
    ResourceRequestPtr request = Resources::LoadAsync("Anything");
    bool arrived = false;
    host->StartRoutine(After(request, &arrived));
    Engine::StepFrames(5);
    EXPECT_FALSE(arrived);
    Resources::CompleteRequest("Anything");
    EXPECT_EQ(FramesUntil(arrived), 1);

    bool inner = false, outer = false;
    RoutineHandle waitFor = host->StartRoutine(After(WaitForSeconds(0.1f), &inner));
    host->StartRoutine(After(waitFor, &outer));
    EXPECT_EQ(FramesUntil(outer), 6);  // in the pass where the inner one ended
    EXPECT_TRUE(inner);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdate) {
    Engine::Step(0.016f);
    trace.clear();
    // The trace comes in as a parameter because a coroutine keeps its parameters in its own frame.
    // Captures would stay in the lambda object, which would then have to outlive the routine.
    auto routine = [](std::vector<std::string>* t) -> Routine {
        co_await WaitForEndOfFrame{};
        t->push_back("end of frame");
        co_await WaitForEndOfFrame{};
        t->push_back("end of next frame");
    };
    host->StartRoutine(routine(&trace));
    Engine::Step(0.016f);
    Engine::Step(0.016f);
    // The second wait begins during the first frame's end, yet must not resume in that same pass:
    // another LateUpdate comes in between.
    EXPECT_EQ(trace, (std::vector<std::string>{"LateUpdate", "end of frame", "LateUpdate",
                                               "end of next frame"}));
}

// Ticks once when started and once for each frame after that, so the count is one plus the frames
// lived through.
Routine Counter(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StoppingByHandleDeactivationAndDestroy) {
    int a = 0, b = 0;
    RoutineHandle first = host->StartRoutine(Counter(&a));
    host->StartRoutine(Counter(&b));
    EXPECT_EQ(a, 1);  // ran up to its first wait at once
    Engine::StepFrames(2);
    host->StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    // The stopped counter stays at 1 + 2 = 3, while the other goes on to 1 + 4 = 5.
    Engine::StepFrames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);

    host->SetEnabled(false);  // disabling the behaviour alone leaves its routines going
    Engine::Step(0.016f);
    EXPECT_EQ(b, 6);
    host->SetEnabled(true);

    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);  // back at once: the routine stays stopped
    Engine::Step(0.016f);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);

    host->StartRoutine(Counter(&a));
    Object::Destroy(host->gameObject());
    Engine::Step(0.016f);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectsRefuseAndThrowingRoutinesAreLogged) {
    LogCapture capture;
    GameObject* off = GameObject::Create("off");
    Host* idle = off->AddComponent<Host>();
    // This host was given no trace, so its object has to be inactive before any frame runs
    // LateUpdate on it.
    off->SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(idle->StartRoutine(Counter(&ticks)));
    // Zero ticks shows that a refused routine's body never begins, not even up to its first wait.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(capture->Contains(LogType::Error, "\"off\" is inactive"));

    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("lost the target");
    };
    host->StartRoutine(failing());
    // Started after the failing routine, to show that the throw doesn't cost it a frame: 1 + 2 = 3
    // ticks. It is also the one routine still counted at the end.
    host->StartRoutine(Counter(&ticks));
    Engine::StepFrames(2);
    EXPECT_TRUE(capture->Contains(LogType::Exception, "Host.Routine on \"host\": lost the target"));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(RoutineRunner::runningCount(), 1u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsObject) {
    // The handle is passed by pointer because it is assigned once StartRoutine returns. The body
    // reads it after its first wait, when it has been filled in.
    auto selfStop = [](Host* h, RoutineHandle* self, int* after) -> Routine {
        co_await NextFrame{};
        h->StopRoutine(*self);
        ++*after;  // runs on to the next wait, then ends
        co_await NextFrame{};
        ++*after;
    };
    RoutineHandle handle;
    int after = 0;
    handle = host->StartRoutine(selfStop(host, &handle, &after));
    Engine::StepFrames(3);
    EXPECT_EQ(after, 1);

    auto destroyer = [](Host* h) -> Routine {
        co_await NextFrame{};
        // The routine destroys the object it runs on, so h must not be touched after this.
        Object::DestroyImmediate(h->gameObject());
        co_await NextFrame{};
    };
    host->StartRoutine(destroyer(host));
    Engine::StepFrames(2);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

// A wait's condition may own what it reads; it goes with the routine that awaited it.
TEST_F(RoutineTest, AConditionOwningItsStateEndsWithItsRoutine) {
    auto open = std::make_shared<bool>(true);
    bool done = false;
    host->StartRoutine(After(WaitWhile([open] { return *open; }), &done));
    const std::weak_ptr<bool> watched = open;
    *open = false;
    // The flag is cleared before this owner lets go, since open is null afterwards. From here the
    // condition inside the routine is what keeps the bool alive.
    open.reset();
    EXPECT_EQ(FramesUntil(done), 1);
    Engine::StepFrames(2);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace sv
