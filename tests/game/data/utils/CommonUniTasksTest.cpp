/*
 * Tests the waiting helpers of CommonUniTasks: timed delays, waits for a signal's first dispatch
 * and the wait for a named panel to close. Time moves only when a test steps the engine, so delays
 * can be counted in exact frames, while signal waits are driven by calling Dispatch directly. The
 * later tests cover how a wait ends early, through a token or through the loss of its owner, and
 * that its listener goes with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/utils/CommonUniTasks.h"
#include "platform/engine/Time.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv::test {
namespace {

class CommonUniTasksTest : public EngineTest {
protected:
    // The time scale is global to the engine, and a test that pauses or speeds up time would
    // otherwise pass its scale on to the next one.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }

    // Frames of one millisecond, until the task ends or `limit` frames have run; the number of
    // frames it took, or -1.
    static int MillisecondsUntilDone(const Task<>& task, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            // The step comes before the check, so the smallest result is 1, even for a task that
            // was already complete when passed in.
            Engine::Step(0.001f);
            if (task.IsCompleted()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(CommonUniTasksTest, SecondsBecomeWholeMillisecondsTruncated) {
    // 1.9999 s is 1999.9 ms and gives 1999, and 0.0009 s is 0.9 ms and gives 0. Negative and NaN
    // inputs give 0, and 1e12 s, far beyond what an int holds in milliseconds, is clamped to the
    // largest int.
    const struct {
        float seconds;
        int milliseconds;
    } cases[] = {
        {1.9999f, 1999}, {0.001f, 1}, {0.0009f, 0},       {2.5f, 2500},
        {0.0f, 0},       {-1.0f, 0},  {std::nanf(""), 0}, {1e12f, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUniTasks::ToMilliseconds(c.seconds), c.milliseconds) << c.seconds;
    }
}

TEST_F(CommonUniTasksTest, DelayEndsAfterItsWholeMillisecondsOfGameTime) {
    // The limit lies well above the expected 1999 frames, so a delay that rounds up shows as 2000
    // and not as -1.
    EXPECT_EQ(MillisecondsUntilDone(CommonUniTasks::Delay(1.9999f), 3000), 1999);
    EXPECT_EQ(MillisecondsUntilDone(CommonUniTasks::Delay(-1.0f), 10), 1)
        << "a negative time waits no time at all, ending in the next frame";
}

TEST_F(CommonUniTasksTest, PausedGameTimeHoldsADelayUnlessRealTimeIsAsked) {
    Time::SetTimeScale(0.0f);
    const Task<> gameTime = CommonUniTasks::Delay(0.5f);
    const Task<> realTime = CommonUniTasks::Delay(0.5f, true);
    // With game time stopped, the real-time delay still needs its 500 frames of one millisecond.
    EXPECT_EQ(MillisecondsUntilDone(realTime, 1000), 500);
    Engine::StepFrames(600);
    EXPECT_FALSE(gameTime.IsCompleted());

    Time::SetTimeScale(2.0f);
    // At double speed each one-millisecond frame adds two milliseconds of game time, so 500 ms
    // take 250 frames. A smaller number would mean that some of the paused time had been counted.
    EXPECT_EQ(MillisecondsUntilDone(gameTime, 1000), 250);
}

TEST_F(CommonUniTasksTest, ACancelledTokenEndsTheDelayCancelledAndTheAwaiterThrows) {
    CancellationTokenSource source;
    bool carriedOn = false;
    bool sawCancellation = false;
    auto waiter = [&]() -> Task<> {
        try {
            co_await CommonUniTasks::Delay(1.0f, source.Token());
            carriedOn = true;
        } catch (const OperationCanceledException&) {
            sawCancellation = true;
        }
    }();
    Engine::StepFrames(10);
    source.Cancel();
    Engine::StepFrames(1);
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_TRUE(sawCancellation);
    EXPECT_FALSE(carriedOn);

    // The source is already cancelled when this delay starts, so it must end as cancelled and not
    // run its second, on real time as well.
    const Task<> already = CommonUniTasks::Delay(1.0f, source.Token(), true);
    Engine::StepFrames(1);
    EXPECT_TRUE(already.IsCanceled());
}

TEST_F(CommonUniTasksTest, WaitUntilPanelClosedIgnoresOtherScreensOfTheSameLayer) {
    Signal<std::string, int> onPanelClosed;
    const Task<> closed = CommonUniTasks::WaitUntilPanelClosed(onPanelClosed, "Game/Shop");
    EXPECT_EQ(onPanelClosed.ListenerCount(), 1u);

    // One name merely begins with the awaited one and the other differs only in case, so the match
    // has to be exact and case-sensitive. The number is 3 throughout and can't decide it.
    onPanelClosed.Dispatch("Game/ShopSection", 3);
    onPanelClosed.Dispatch("game/shop", 3);
    EXPECT_FALSE(closed.IsCompleted());

    onPanelClosed.Dispatch("Game/Shop", 3);
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_EQ(onPanelClosed.ListenerCount(), 0u);
}

TEST_F(CommonUniTasksTest, TwoWaitsOnOneSignalTakeTheSameFirstValueAndNoLater) {
    Signal<int> signal;
    std::vector<int> heard;
    auto wait = [&]() -> Task<> {
        heard.push_back(co_await CommonUniTasks::WaitFirstSignal(signal));
    };
    const Task<> first = wait();
    const Task<> second = wait();
    // Both listeners exist before anything is dispatched: calling wait() runs the coroutine up to
    // its first suspension.
    EXPECT_EQ(signal.ListenerCount(), 2u);

    signal.Dispatch(7);
    // No frame is stepped here, so the dispatch itself must resume both waits.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(heard, (std::vector<int>{7, 7}));
    EXPECT_EQ(signal.ListenerCount(), 0u);

    signal.Dispatch(8);
    EXPECT_EQ(heard, (std::vector<int>{7, 7}));
}

TEST_F(CommonUniTasksTest, ThePairFormGivesBothValuesOfTheFirstDispatch) {
    Signal<std::string, float> progress;
    // Nothing awaits this task before the dispatches, so it has to listen from the call on and
    // keep the first pair for Result.
    const auto first = CommonUniTasks::WaitFirstSignal(progress);
    progress.Dispatch("LevelContext", 0.25f);
    progress.Dispatch("LevelContext", 0.5f);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), (std::pair<std::string, float>("LevelContext", 0.25f)));
}

// A screen that waits for a signal and writes to itself afterwards.
class Window : public std::enable_shared_from_this<Window> {
public:
    Task<> ShowUntil(Signal<int>& signal) {
        // A weak pointer lets the window die while the wait is pending. Tying the wait to it
        // matters because the lines after the co_await write to members, which must not happen
        // once the window is gone. The window has to be owned by a shared_ptr for weak_from_this
        // to refer to it.
        const std::weak_ptr<Window> self = weak_from_this();
        value = co_await CommonUniTasks::WaitFirstSignal(signal).TieTo(self);
        resumed = true;
    }
    int value = 0;
    bool resumed = false;
};

TEST_F(CommonUniTasksTest, AWaitWhoseOwnerIsGoneLeavesItsSignalAndNeverResumes) {
    Signal<int> signal;
    // Gone before the next frame: the wait ends there and leaves the signal.
    auto window = std::make_shared<Window>();
    const Task<> shown = window->ShowUntil(signal);
    window.reset();
    Engine::StepFrames(1);
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_EQ(signal.ListenerCount(), 0u);

    // Gone just before the dispatch: the dispatch ends the wait instead of resuming it.
    window = std::make_shared<Window>();
    const Task<> again = window->ShowUntil(signal);
    window.reset();
    signal.Dispatch(5);
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(CommonUniTasksTest, AWaitOnAGroupThatIsGoneEndsWithItsOwner) {
    auto signal = std::make_unique<Signal<int>>();
    auto owner = std::make_shared<int>(0);
    const auto waiting = CommonUniTasks::WaitFirstSignal(*signal).TieTo(std::weak_ptr<int>(owner));
    // The signal goes first, so when the wait ends with its owner there is no signal left to
    // remove a listener from.
    signal.reset();
    owner.reset();
    Engine::StepFrames(1);
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(CommonUniTasksTest, ATokenEndsASignalWaitAndTakesItsListenerAway) {
    Signal<int> signal;
    CancellationTokenSource source;
    const auto waiting = CommonUniTasks::WaitFirstSignal(signal, source.Token());
    source.Cancel();
    // Checked straight after Cancel with no frame stepped, so the cancellation must end the wait
    // and remove its listener at once.
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
}  // namespace sv::test
