/*
 * Pins down when the body of a task runs and how the task ends. Small coroutines note their
 * progress in containers owned by the test, which steps the engine and compares the notes after
 * each step. Delays, yields, predicates and engine loads resume during such a step, while a
 * CompletionSource resumes its awaiters inside the call that completes it. The outcome is read
 * through Result, which throws for a failed, cancelled or still pending task.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/platform/tasks/TasksFixture.h"

namespace sv {
namespace {

using TaskTest = TasksFixture;

// The vector is a reference held across the wait, so it must outlive the task.
Task<int> AddAfterFrame(std::vector<std::string>& trace, int a, int b) {
    trace.push_back("start");
    co_await Async::Yield();
    trace.push_back("resumed");
    co_return a + b;
}

TEST_F(TaskTest, StartsEagerlyAndResumesInTheUpdatePhase) {
    std::vector<std::string> trace;
    // The probe notes the start of each frame. Its entry between the other two shows that the body
    // resumes later in the same frame, not before the step.
    const auto probe = PlayerLoop::AddSystem(FramePhase::FrameStart, 0, "probe",
                                             [&] { trace.push_back("frame"); });
    Task<int> task = AddAfterFrame(trace, 2, 3);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_FALSE(task.IsCompleted());

    Engine::Step(0.016f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "frame", "resumed"}));
    EXPECT_EQ(task.Result(), 5);
    // The probe's lambda refers to the local trace, so it must not stay in the loop after this
    // test.
    PlayerLoop::RemoveSystem(probe);
}

// Waiting first makes the failure happen in a resumed body and not in the call that creates the
// task.
Task<> Throws() {
    co_await Async::NextFrame();
    throw std::runtime_error("boom");
}

Task<std::string> CatchesFromInner() {
    try {
        co_await Throws();
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterAndForgetLogsUnobservedFailures) {
    Task<std::string> outer = CatchesFromInner();
    LogCapture capture;
    Throws().Forget();
    Engine::Step(0.016f);
    EXPECT_EQ(outer.Result(), "caught boom");
    EXPECT_TRUE(capture->Contains(LogType::Exception, "boom"));

    // An already failed task logs at once; a cancelled one is not a failure.
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("early"))).Forget();
    Task<>::FromCanceled().Forget();
    EXPECT_TRUE(capture->Contains(LogType::Exception, "early"));
    // The two lines are boom from the forgotten task and early from the ready-made failure. The
    // boom caught by its awaiter and the cancelled task add none.
    EXPECT_EQ(capture->Lines(LogType::Exception).size(), 2u);
}

// The value is noted only once the await has succeeded, so seen stays empty when the source fails
// or is cancelled.
Task<int> AwaitSource(Task<int> source, std::vector<int>& seen) {
    const int value = co_await source;
    seen.push_back(value);
    co_return value * 2;
}

TEST_F(TaskTest, CompletionSourceResumesEveryAwaiterInlineAndOnlyOnce) {
    CompletionSource<int> source;
    std::vector<int> seen;
    Task<int> first = AwaitSource(source.GetTask(), seen);
    Task<int> second = AwaitSource(source.GetTask(), seen);
    // No frame is stepped: both awaiters run within this call, each noting 21 and returning 42.
    // The later attempts report false and leave that result alone.
    EXPECT_TRUE(source.TrySetResult(21));
    EXPECT_FALSE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(seen, (std::vector<int>{21, 21}));
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
}

TEST_F(TaskTest, CompletionSourceFailureAndCancellationCarryThrough) {
    CompletionSource<int> failing;
    CompletionSource<int> canceled;
    std::vector<int> seen;
    Task<int> a = AwaitSource(failing.GetTask(), seen);
    Task<int> b = AwaitSource(canceled.GetTask(), seen);
    EXPECT_TRUE(failing.TrySetException(std::logic_error("bad")));
    EXPECT_TRUE(canceled.TrySetCanceled());
    // The body has no catch, so the awaited exception leaves it and becomes the outcome of its own
    // task.
    EXPECT_TRUE(a.IsFaulted());
    EXPECT_THROW(a.Result(), std::logic_error);
    // A cancellation escaping a body cancels its task rather than failing it.
    EXPECT_TRUE(b.IsCanceled());
    EXPECT_THROW(b.Result(), OperationCanceledException);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TaskTest, ResultOfAPendingTaskThrows) {
    CompletionSource<> source;
    // Result does not wait for the end; asking too early is a logic_error.
    EXPECT_THROW(source.GetTask().Result(), std::logic_error);
}

// One row pairs a clock and a time scale with the frames that a 1000 ms delay should take.
struct DelayCase {
    bool ignoreTimeScale;
    float timeScale;
    int framesToEnd;  // at 10 frames per second; 0 = never within 30 frames
};

class DelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, EndsAfterItsTimeOnTheChosenClock) {
    const DelayCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Task<> delay = Async::Delay(1000, c.ignoreTimeScale);
    int frames = 0;
    // The cap lets the case whose clock stands still come to an end.
    while (!delay.IsCompleted() && frames < 30) {
        Engine::Step(0.1f);
        ++frames;
    }
    // A delay still open at the cap is turned into 0, the table's mark for never.
    EXPECT_EQ(delay.IsCompleted() ? frames : 0, c.framesToEnd);
}

// At 0.1 s a frame, scale 1 needs 10 frames, while scale 0.5 gains 0.05 s each and needs 20. Scale
// 0 gains nothing. Ignoring the scale gives 10 at both 0 and 2.
INSTANTIATE_TEST_SUITE_P(Clocks, DelayTest,
                         ::testing::Values(DelayCase{false, 1.0f, 10}, DelayCase{false, 0.5f, 20},
                                           DelayCase{false, 0.0f, 0}, DelayCase{true, 0.0f, 10},
                                           DelayCase{true, 2.0f, 10}));

TEST_F(TaskTest, DelayCountsWholeMillisecondsFromTheNextFrame) {
    // Even a zero delay waits for a frame, though one of zero length is enough to end it.
    Task<> zero = Async::Delay(0);
    EXPECT_FALSE(zero.IsCompleted());
    Engine::Step(0.0f);
    EXPECT_TRUE(zero.IsCompleted());

    // 1999 ms: 19 frames of 0.1 s fall short, the 20th ends it.
    Task<> almostTwo = Async::Delay(1999);
    Engine::StepFrames(19, 10.0f);
    EXPECT_FALSE(almostTwo.IsCompleted());
    Engine::StepFrames(1, 10.0f);
    EXPECT_TRUE(almostTwo.IsCompleted());
}

TEST_F(TaskTest, FrameWaitsAndPredicates) {
    Task<> next = Async::NextFrame();
    int counter = 0;
    // The predicate counts its own calls, so reaching 3 on the third step shows one call per frame
    // and none at creation.
    Task<> until = Async::WaitUntil([&] { return ++counter == 3; });
    bool hold = true;
    Task<> whileHeld = Async::WaitWhile([&] { return hold; });

    Engine::Step(0.016f);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(until.IsCompleted());
    Engine::Step(0.016f);
    EXPECT_FALSE(until.IsCompleted());
    hold = false;
    Engine::Step(0.016f);
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_TRUE(whileHeld.IsCompleted());
    EXPECT_EQ(counter, 3);

    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception is kept in the task and does not escape from the step.
    Task<> throwing = Async::WaitUntil([]() -> bool { throw std::runtime_error("predicate"); });
    Engine::Step(0.016f);
    EXPECT_THROW(throwing.Result(), std::runtime_error);
}

Task<> YieldTwice(std::vector<FramePhase>& phases, FramePhase phase) {
    co_await Async::Yield(phase);
    phases.push_back(phase);
    co_await Async::Yield(phase);
    phases.push_back(phase);
}

TEST_F(TaskTest, YieldResumesInTheNamedPhaseOncePerRun) {
    std::vector<FramePhase> phases;
    Task<> late = YieldTwice(phases, FramePhase::LateUpdate);
    Task<> end = YieldTwice(phases, FramePhase::EndOfFrame);
    Engine::Step(0.016f);
    // The second yield names the phase that is already running, yet it waits for that phase in the
    // next frame; otherwise there would be four entries here.
    EXPECT_EQ(phases, (std::vector<FramePhase>{FramePhase::LateUpdate, FramePhase::EndOfFrame}));
    Engine::Step(0.016f);
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_TRUE(end.IsCompleted());
}

// Loads a scene, then a resource, noting the frame each await ends in.
Task<std::string> LoadLevelThenText(std::vector<std::int64_t>& frames) {
    AsyncOperationPtr load = SceneManager::LoadSceneAsync("Level_1");
    co_await load;
    frames.push_back(Time::frameCount());
    ResourceRequestPtr request = Resources::LoadAsync("Texts/Missing");
    co_await request;
    frames.push_back(Time::frameCount());
    // A resource that is not found ends its request normally with a null asset, so the result
    // gains a suffix and nothing is thrown.
    co_return SceneManager::GetActiveScene().name() + (request->asset() == nullptr ? " none" : "");
}

TEST_F(TaskTest, EngineOperationsCanBeAwaited) {
    // Registered before the task is created, since its body starts the load at once.
    SceneManager::RegisterScene("Level_1", [](Scene) { GameObject::Create("ground"); });
    std::vector<std::int64_t> frames;
    Task<std::string> task = LoadLevelThenText(frames);
    Engine::StepFrames(2);  // an async scene load takes two frames
    EXPECT_EQ(frames, std::vector<std::int64_t>{2});
    Engine::StepFrames(1);
    // The request is made only when the scene load resumes the body in frame 2, so it ends a frame
    // later.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(task.Result(), "Level_1 none");

    auto done = std::make_shared<AsyncOperation>();
    done->Complete();
    // The operation is passed as a parameter because parameters are copied into the coroutine's
    // own state, while captures would stay in the lambda object.
    auto awaitDone = [](AsyncOperationPtr op) -> Task<bool> {
        co_await op;
        co_return op->isDone();
    };
    EXPECT_TRUE(awaitDone(done).Result());  // already done: no wait at all
    SceneManager::UnregisterScene("Level_1");
}

}  // namespace
}  // namespace sv
