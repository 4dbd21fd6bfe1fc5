/*
 * Checks the frame, time and condition waits of ExtTask, its error capture and its global
 * cancellation. The tests drive the engine by hand, so a wait advances only when a test steps a
 * frame, and they compare the exact frame in which it ends. Callbacks and predicates that throw
 * turn into faulted tasks instead of exceptions at the call.
 */
#include "kit/core/ExtTask.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CompletionSource.h"

namespace sv {
namespace {

class ExtTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        ExtTask::Reset();
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Reset();
        // One test stops the game clock, and a scale left at 0 would keep game-clock waits in
        // later tests from ending.
        Time::SetTimeScale(1.0f);
    }

    // The frame in which the task completes, stepping at most `limit` frames.
    static std::int64_t FrameDone(const Task<>& task, int limit = 300, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            Engine::Step(dt);
        }
        // A task still pending after the limit gives -1, so a wait that hangs fails the comparison
        // instead of looping forever.
        return task.IsCompleted() ? Time::frameCount() : -1;
    }
};

TEST_F(ExtTaskTest, WaitFramesEndsInTheFrameItCounts) {
    bool called = false;
    // Zero frames means no wait at all: the callback runs inside the call and the returned task is
    // already complete.
    EXPECT_TRUE(ExtTask::WaitFrames(0, 1, [&] { called = true; }).IsCompleted());
    EXPECT_TRUE(called);

    Engine::StepFrames(10);
    EXPECT_EQ(FrameDone(ExtTask::WaitFrames(1)), 11);

    while (Time::frameCount() < 100) {
        Engine::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(FrameDone(ExtTask::WaitFrames(5)), 105);
}

// Because the comparison is strict, even a wait of zero seconds costs one frame. Asked for in
// frame 3, its end equals the current time, so it completes in frame 4.
TEST_F(ExtTaskTest, WaitSecondsNeedsTheClockStrictlyPastTheEnd) {
    Engine::StepFrames(3);
    const Task<> zero = ExtTask::WaitSeconds(0.0f);
    EXPECT_FALSE(zero.IsCompleted());
    EXPECT_EQ(FrameDone(zero), 4);

    // Quarter-second frames add up exactly: four frames reach the end, the fifth passes it.
    const std::int64_t start = Time::frameCount();
    EXPECT_EQ(FrameDone(ExtTask::WaitSeconds(1.0f), 300, 0.25f) - start, 5);
}

TEST_F(ExtTaskTest, GameClockWaitsStandStillWhileTheTimeScaleIsZero) {
    const Task<> scaled = ExtTask::WaitSeconds(1.0f, false);
    const Task<> unscaled = ExtTask::WaitSeconds(1.0f, true);
    // The scale drops to 0 before the first step, so no game time has passed for the scaled wait.
    // The unscaled one ends in frame 5 and 120 more frames lead to 125. After that the scaled wait
    // still needs its full five quarter-second frames and ends in frame 130.
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(FrameDone(unscaled, 100, 0.25f), 5);
    Engine::StepFrames(120);
    EXPECT_FALSE(scaled.IsCompleted());
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(FrameDone(scaled, 100, 0.25f), 125 + 5);
}

TEST_F(ExtTaskTest, WaitUntilChecksAtOnceAndFailsWithItsPredicateOrCall) {
    int calls = 0;
    EXPECT_TRUE(ExtTask::WaitUntil([] { return true; }, 100, [&] { ++calls; }).IsCompleted());
    EXPECT_EQ(calls, 1);

    bool open = false;
    const Task<> later = ExtTask::WaitUntil([&] { return open; }, 1);
    Engine::StepFrames(3);
    EXPECT_FALSE(later.IsCompleted());
    // Changing the condition does not complete the task by itself; the predicate is looked at
    // again in the next step.
    open = true;
    Engine::Step(1.0f / 60.0f);
    EXPECT_TRUE(later.IsCompleted());

    EXPECT_TRUE(ExtTask::WaitUntil([]() -> bool { throw std::runtime_error("bad"); }).IsFaulted());
    EXPECT_TRUE(
        ExtTask::WaitFrames(0, 1, [] { throw std::runtime_error("bad call"); }).IsFaulted());
}

// The combined task ends when all three sources have ended, and both failures must reach the log,
// not just the first. Cancellation is treated differently: it also ends in success but logs
// nothing.
TEST_F(ExtTaskTest, CaptureErrorsLogsEveryFailureAndSucceeds) {
    LogCapture capture;
    CompletionSource<> a;
    CompletionSource<> b;
    CompletionSource<> c;
    const Task<> captured =
        ExtTask::CaptureErrors(Async::WhenAll(a.GetTask(), b.GetTask(), c.GetTask()));
    a.TrySetException(std::runtime_error("first"));
    b.TrySetResult();
    c.TrySetException(std::runtime_error("second"));
    EXPECT_EQ(captured.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(capture->Contains(LogType::Exception, "first"));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "second"));

    capture->Clear();
    EXPECT_EQ(ExtTask::CaptureErrors(Task<>::FromCanceled()).Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(ExtTaskTest, ResetGlobalTokenCancelsWaitsInProgressOnly) {
    const Task<> waiting = ExtTask::WaitSeconds(10.0f);
    Engine::Step(1.0f / 60.0f);
    // The wait has run for one frame of its 10 seconds. It ends as canceled within the next two
    // frames rather than as completed or faulted.
    ExtTask::ResetGlobalToken();
    Engine::StepFrames(2);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(FrameDone(ExtTask::WaitFrames(1)), Time::frameCount() + 1);
}

}  // namespace
}  // namespace sv
