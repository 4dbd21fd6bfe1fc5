/*
 * Drives cancelling, combining and owner ties by hand: the tests start tasks, step the engine and
 * check their state between steps. A CompletionSource plays work whose end the test decides, while
 * delays move on only as frames are stepped. The pending-wait and live-coroutine counts of
 * TaskScheduler show whether anything stays behind after a cancel, a win, a lost owner or a reset.
 * Those counts belong to the whole scheduler, so the exact numbers rely on the fixture resetting
 * the engine around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/platform/tasks/TasksFixture.h"

namespace sv {
namespace {

using CombinatorTest = TasksFixture;

TEST_F(CombinatorTest, CancellingATokenEndsItsDelayCancelledAtTheNextPoll) {
    CancellationTokenSource source;
    Task<> delay = Async::Delay(1000, source.Token());
    Engine::Step(0.1f);
    source.Cancel();
    // Cancel only marks the request. The delay notices it when a frame next polls it, so it is
    // still open here with 900 ms to go.
    EXPECT_FALSE(delay.IsCompleted());
    Engine::Step(0.1f);
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_THROW(delay.Result(), OperationCanceledException);

    // An already cancelled token never starts the wait.
    Task<> late = Async::Delay(10, source.Token());
    EXPECT_TRUE(late.IsCanceled());
    // Zero covers both delays: the first left the scheduler when its cancel was polled, the second
    // was never added.
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);
}

TEST_F(CombinatorTest, LinkedSourcesAndCancelAfter) {
    CancellationTokenSource parent;
    CancellationTokenSource other;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token(), other.Token()});
    // One cancelled parent is enough for the linked source, and the cancel does not spread to the
    // other parent.
    other.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(parent.IsCancellationRequested());

    CancellationTokenSource timed;
    timed.CancelAfter(500);
    timed.CancelAfter(300);  // replaces the first timer
    // Three frames at 10 per second make 300 ms, short of the first timer's 500, so only the
    // second can have fired.
    Engine::StepFrames(3, 10.0f);
    EXPECT_TRUE(timed.IsCancellationRequested());

    CancellationTokenSource paused;
    Time::SetTimeScale(0.0f);
    paused.CancelAfter(100);
    // At scale 0 no scaled time passes, so 100 ms are never reached however many frames run. The
    // true passed below counts unscaled time instead.
    Engine::StepFrames(5, 10.0f);
    EXPECT_FALSE(paused.IsCancellationRequested());
    paused.CancelAfter(100, true);
    Engine::StepFrames(2, 10.0f);
    EXPECT_TRUE(paused.IsCancellationRequested());
}

TEST_F(CombinatorTest, RegistrationRunsOnceAndUnregistersWhenDropped) {
    CancellationTokenSource source;
    int calls = 0;
    auto kept = source.Token().Register([&] { ++calls; });
    {
        // The returned object holds the registration. It is destroyed at the end of this block,
        // before the cancel, so the 10 is never added.
        auto dropped = source.Token().Register([&] { calls += 10; });
    }
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, 1);
    // Registering on a cancelled token runs at once.
    auto immediate = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(CombinatorTest, WhenAllWaitsForEveryMemberAndKeepsEveryError) {
    CompletionSource<int> a;
    CompletionSource<int> b;
    Task<std::vector<int>> values =
        Async::WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    // Completed in reverse on purpose: 2 arrives first yet comes second in the result, because
    // values follow member position.
    b.TrySetResult(2);
    EXPECT_FALSE(values.IsCompleted());
    a.TrySetResult(1);
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2}));

    CompletionSource<> x;
    CompletionSource<> y;
    CompletionSource<> z;
    Task<> all = Async::WhenAll(x.GetTask(), y.GetTask(), z.GetTask());
    y.TrySetException(std::runtime_error("second"));
    // A failure does not end the wait early; x and z are still open.
    EXPECT_FALSE(all.IsCompleted());
    z.TrySetCanceled();
    x.TrySetException(std::runtime_error("first"));
    // A fault outweighs a cancellation in the final state, and the cancelled z adds no exception,
    // so three ended members leave two.
    ASSERT_TRUE(all.IsFaulted());
    ASSERT_EQ(all.Exceptions().size(), 2u);
    // Errors come in member order, and awaiting throws the first.
    try {
        all.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }

    // With no members there is nothing to wait for, so the task is complete at once.
    EXPECT_TRUE(Async::WhenAll(std::vector<Task<>>{}).IsCompleted());
}

TEST_F(CombinatorTest, WhenAnyTakesTheFirstToComplete) {
    CompletionSource<int> slow;
    CompletionSource<int> fast;
    auto any = Async::WhenAny(std::vector<Task<int>>{slow.GetTask(), fast.GetTask()});
    fast.TrySetResult(7);
    slow.TrySetResult(1);
    // The pair is the winner's index and value: fast sits at index 1 with 7, and the later result
    // of slow changes nothing.
    EXPECT_EQ(any.Result(), (std::pair<int, int>{1, 7}));

    CompletionSource<> failing;
    Task<int> failed = Async::WhenAny({Async::Delay(100), failing.GetTask()});
    // A member that fails first still decides the race, and its exception comes out in place of an
    // index.
    failing.TrySetException(std::runtime_error("lost"));
    EXPECT_THROW(failed.Result(), std::runtime_error);

    // An empty set can have no winner, so this is an error, unlike the empty WhenAll.
    EXPECT_THROW(Async::WhenAny(std::vector<Task<>>{}).Result(), std::invalid_argument);
}

TEST_F(CombinatorTest, WhenAnyTimeoutReportsMinusOneAndStopsItsTimerOnAWin) {
    CompletionSource<> never;
    Task<int> timedOut = Async::WhenAny({never.GetTask()}, 200);
    // One frame is 100 ms of the 200 allowed; the second reaches the limit and gives -1, which
    // cannot be mistaken for a member index.
    Engine::StepFrames(1, 10.0f);
    EXPECT_FALSE(timedOut.IsCompleted());
    Engine::StepFrames(1, 10.0f);
    EXPECT_EQ(timedOut.Result(), -1);

    CompletionSource<> quick;
    Task<int> won = Async::WhenAny({quick.GetTask()}, 10000);
    quick.TrySetResult();
    EXPECT_EQ(won.Result(), 0);
    // Gives the scheduler a frame to drop the timer. One left running would still be counted, as
    // its 10000 ms are far from over.
    Engine::Step(0.1f);
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);
}

Task<> Waits(int& resumed) {
    co_await Async::Delay(100);
    ++resumed;
}

struct Owner {
    bool alive = true;
    explicit operator bool() const { return alive; }
};

// Both parameters are references held across the waits, so the caller's variables must outlive the
// task. The loop has no exit of its own and has to be ended from outside.
Task<> TouchOwnerEachFrame(const std::shared_ptr<Owner>& owner, int& touches) {
    for (;;) {
        co_await Async::NextFrame();
        ++touches;
        if (!owner->alive) {
            ADD_FAILURE() << "touched a dead owner";
        }
    }
}

TEST_F(CombinatorTest, OwnerTieEndsTheTaskInsteadOfResumingIt) {
    auto owner = std::make_shared<Owner>();
    int touches = 0;
    Task<> task = TouchOwnerEachFrame(owner, touches);
    // The lambda shares ownership, so the flag decides the end here and not the pointer's
    // lifetime.
    task.TieTo([owner] { return owner->alive; });
    Engine::StepFrames(2);
    EXPECT_EQ(touches, 2);
    owner->alive = false;
    // The tie is checked before the body resumes; a later check would raise touches to 3 and
    // report the dead owner.
    Engine::StepFrames(2);
    EXPECT_EQ(touches, 2);
    EXPECT_TRUE(task.IsCanceled());

    // A weak pointer works as an owner too.
    int resumed = 0;
    auto holder = std::make_shared<int>(1);
    Task<> tied = Waits(resumed);
    tied.TieTo(std::weak_ptr<int>(holder));
    holder.reset();
    // One second is well past the 100 ms wait, so without the tie resumed would be 1.
    Engine::StepFrames(10, 10.0f);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(tied.IsCanceled());
    EXPECT_EQ(TaskScheduler::LiveCoroutineCount(), 0u);
}

// The count rises only after Translate has succeeded, so it tells in how many frames the object
// was still there.
Task<> MoveEachFrame(Ref<GameObject> owner, int& moves) {
    for (;;) {
        co_await Async::NextFrame();
        owner->transform()->Translate({1, 0, 0});  // throws once the object is gone
        ++moves;
    }
}

TEST_F(CombinatorTest, ATaskTiedToADestroyedGameObjectEnds) {
    GameObject* object = GameObject::Create("owner");
    int moves = 0;
    Task<> task = MoveEachFrame(Ref<GameObject>(object), moves);
    task.TieTo(Ref<GameObject>(object));
    Engine::StepFrames(2);
    Object::Destroy(object);
    Engine::StepFrames(3);
    EXPECT_EQ(moves, 3);  // the frame of the destroy still ran
    // The tie stops the loop before Translate can throw on the missing object, hence cancelled and
    // not faulted.
    EXPECT_TRUE(task.IsCanceled());
}

Task<> AwaitsInner(Task<> inner, int& after) {
    co_await inner;
    ++after;
}

TEST_F(CombinatorTest, ResetEndsSuspendedTasksWithoutResumingThem) {
    int resumed = 0;
    CompletionSource<> source;
    Task<> a = Waits(resumed);
    Task<> b = AwaitsInner(source.GetTask(), resumed);
    // Both bodies ran up to their waits, one on a timer and one on the source, so the reset has
    // two kinds of waiter to clear.
    EXPECT_EQ(TaskScheduler::LiveCoroutineCount(), 2u);
    Engine::Reset();
    EXPECT_EQ(TaskScheduler::LiveCoroutineCount(), 0u);
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);
    // The source no longer knows the destroyed awaiter.
    source.TrySetResult();
    Engine::StepFrames(10, 10.0f);
    EXPECT_EQ(resumed, 0);
}

}  // namespace
}  // namespace sv
