/*
 * Exercises hooks that call async callbacks in ascending order number, along with the per-view
 * fronts and the result-returning variants built around the same delegates. Callbacks append to
 * one shared log, and the tests compare that log after each Engine::Step() to see what ran in
 * which frame. Callbacks of one order start together, and the next order starts once they have all
 * ended. Tasks run at once up to their first wait, so a raise whose callbacks do not wait is
 * complete when Invoke() returns.
 */
#include "kit/core/ActionSorted.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/ActionResultMulti.h"
#include "kit/core/ActionResultSingle.h"
#include "kit/core/ActionSortedMulti.h"
#include "kit/core/ActionSortedSingle.h"
#include "kit/core/KitObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// Shared by the callbacks of all tests in this group and outliving each of them, so SetUp() has to
// empty it.
std::vector<std::string> calls;

Task<> StaticA(int value) {
    calls.push_back("A" + std::to_string(value));
    co_return;
}
Task<> StaticB(int value) {
    calls.push_back("B" + std::to_string(value));
    co_return;
}

// Logs its start, waits `frames` frames, logs its end.
TaskDelegate<int> Waiter(std::string name, int frames) {
    return TaskDelegate<int>::Lambda([name, frames](int) -> Task<> {
        calls.push_back(name + ">");
        for (int i = 0; i < frames; ++i) {
            co_await Async::NextFrame();
        }
        calls.push_back(name + "<");
    });
}

// Each call builds a new lambda and therefore a new identity. To unregister a note later, a test
// has to keep the delegate it registered.
TaskDelegate<int> Note(std::string name) {
    return Waiter(std::move(name), 0);
}

class ActionSortedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        calls.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(ActionSortedTest, OneOrderRunsTogetherAndTheNextWaitsForAll) {
    ActionSorted<int> hook;
    hook.Register(true, Waiter("a", 1), 10);
    hook.Register(true, Waiter("b", 2), 10);
    hook.Register(true, Note("c"), 11);

    // Keeping the task lets the test watch progress. Step 1 ends a, but b still holds order 10
    // open; step 2 ends b, and c of order 11 starts and ends in that same step, without an extra
    // frame in between.
    const Task<> raised = hook.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a>", "b>"}));
    Engine::Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a>", "b>", "a<"}));
    EXPECT_FALSE(raised.IsCompleted());
    Engine::Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a>", "b>", "a<", "b<", "c>", "c<"}));
    EXPECT_TRUE(raised.IsCompleted());
}

TEST_F(ActionSortedTest, HooksWhoseCallbacksNeverWaitRunInsideTheRaise) {
    ActionSorted<int> empty;
    EXPECT_TRUE(empty.Invoke(1).IsCompleted());
    EXPECT_TRUE(empty.InvokeFirst(1).IsCompleted());

    ActionSorted<int> hook;
    hook.Register(true, Note("late"), 5);
    // Negative orders are valid and sort before positive ones, so -18 runs ahead of 5 although it
    // was registered later.
    hook.Register(true, Note("early"), -18);
    const Task<> raised = hook.Invoke(1);
    EXPECT_TRUE(raised.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"early>", "early<", "late>", "late<"}));
}

// Three callbacks share order -18 and two of them fail, one at once and one a frame later. Neither
// failure may stop its neighbour "same", keep order -10 from running or fail the raise itself; the
// errors are found in the log instead.
TEST_F(ActionSortedTest, FailuresAreLoggedAndLaterOrdersStillRun) {
    LogCapture capture;
    ActionSorted<int> hook;
    hook.Register(true, TaskDelegate<int>::Lambda([](int) -> Task<> {
                      co_await Async::NextFrame();
                      throw std::runtime_error("async boom");
                  }),
                  -18);
    // Without co_await or co_return this lambda is an ordinary function, so its exception leaves
    // the call directly instead of being stored in a task. The hook has to catch both kinds.
    hook.Register(true, TaskDelegate<int>::Lambda([](int) -> Task<> {
                      throw std::runtime_error("sync boom");  // before any task exists
                  }),
                  -18);
    hook.Register(true, Note("same"), -18);
    hook.Register(true, Note("next"), -10);

    const Task<> raised = hook.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"same>", "same<"}));
    Engine::Step(0.016f);
    EXPECT_TRUE(capture->Contains(LogType::Exception, "sync boom"));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "async boom"));
    EXPECT_EQ(calls, (std::vector<std::string>{"same>", "same<", "next>", "next<"}));
    EXPECT_EQ(raised.Status(), TaskStatus::Succeeded);
}

// A member is identified by its callback together with its order. StaticA registered twice at
// order 1 counts once, but at order 2 it is a separate member, which gives A7 for order 1 and then
// A7, B7 for order 2.
TEST_F(ActionSortedTest, MembersHaveIdentity) {
    ActionSorted<int> hook;
    hook.Register(true, &StaticA, 1);
    hook.Register(true, &StaticA, 1);  // already a member
    hook.Register(true, &StaticA, 2);
    hook.Register(true, &StaticB, 2);
    EXPECT_TRUE(hook.Invoke(7).IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"A7", "A7", "B7"}));

    hook.Register(false, &StaticB, 1);  // not at that order: nothing changes
    EXPECT_EQ(hook.CountAt(2), 2u);
    // Removing the last callback removes the order as well, so Orders() lists 2 alone.
    hook.Register(false, &StaticA, 1);  // the last of order 1
    EXPECT_EQ(hook.Orders(), (std::vector<int>{2}));

    const auto lambda = Note("x");
    hook.Register(true, lambda, 3);
    hook.Register(true, Note("x"), 3);  // another lambda, another member
    EXPECT_EQ(hook.CountAt(3), 2u);
    hook.Register(false, lambda, 3);
    EXPECT_EQ(hook.CountAt(3), 1u);
}

TEST_F(ActionSortedTest, BufferedValuesReachLateRegistrants) {
    // The constructor argument fills the buffer, so a value is available before any raise. The
    // last argument of Register() decides whether the new callback is called with it straight
    // away.
    ActionSorted<bool> focus(true);
    std::vector<bool> seen;
    auto record = TaskDelegate<bool>::Lambda([&seen](bool v) -> Task<> {
        seen.push_back(v);
        co_return;
    });
    focus.Register(true, record, 0, false);
    EXPECT_TRUE(seen.empty());
    focus.Register(true, TaskDelegate<bool>::Lambda([&seen](bool v) -> Task<> {
                       seen.push_back(v);
                       co_return;
                   }),
                   0, true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));

    ActionSorted<int> plain;
    plain.Register(true, Note("never"), 0, true);  // no buffer: not called
    EXPECT_TRUE(calls.empty());
    seen.clear();
    ActionSorted<bool> pause;
    // The second argument asks the hook to keep the value. It is kept even though nobody is
    // registered yet, and record receives it on joining.
    EXPECT_TRUE(pause.Invoke(true, true).IsCompleted());  // stores before any callback runs
    pause.Register(true, record, 0, true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    pause.ClearBuffer();
    EXPECT_FALSE(pause.hasBuffer());
    // After clearing, the value reads as the type's default, so hasBuffer() is needed to tell a
    // stored false from no value.
    EXPECT_FALSE(pause.bufferValue());
}

// The raise fixes its list of orders when it starts but reads the members of an order when that
// order's turn comes. Starting with orders 1 and 2, it skips the new order 3, yet order 2 runs
// with the changes made by the first callback: "removed" is gone and "added-ahead" comes after
// "kept".
TEST_F(ActionSortedTest, ARaiseSeesOrdersFromItsStartAndMembersFromTheirTurn) {
    ActionSorted<int> hook;
    const auto removed = Note("removed");
    hook.Register(true, TaskDelegate<int>::Lambda([&](int) -> Task<> {
                      calls.push_back("first");
                      hook.Register(true, Note("added-ahead"), 2);
                      hook.Register(true, Note("new-order"), 3);
                      hook.Register(false, removed, 2);
                      // This wait suspends the raise between orders 1 and 2, which gives the test
                      // the chance to call Clear() in the middle of it.
                      co_await Async::NextFrame();
                  }),
                  1);
    hook.Register(true, removed, 2);
    hook.Register(true, Note("kept"), 2);

    const Task<> raised = hook.Invoke(0);
    hook.Clear();  // does not stop the orders already taken
    Engine::Step(0.016f);
    EXPECT_TRUE(raised.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "kept>", "kept<", "added-ahead>",
                                               "added-ahead<"}));
}

// InvokeFirst() picks the earliest member of the lowest order, InvokeLast() the latest member of
// the highest. Unlike Invoke(), they hand the callback's failure to the caller as a faulted task,
// even when it is thrown before a task exists. The log stays at one entry, which shows that
// "high1" was not called.
TEST_F(ActionSortedTest, FirstAndLastCallOneCallbackAndCarryItsFailure) {
    ActionSorted<int> hook;
    hook.Register(true, &StaticA, 1);
    hook.Register(true, &StaticB, 1);
    hook.Register(true, Note("high1"), 9);
    hook.Register(true, TaskDelegate<int>::Lambda([](int) -> Task<> {
                      throw std::runtime_error("last fails");
                  }),
                  9);
    EXPECT_TRUE(hook.InvokeFirst(3).IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"A3"}));
    const Task<> last = hook.InvokeLast(3);
    EXPECT_TRUE(last.IsFaulted());
    EXPECT_EQ(calls.size(), 1u);
}

// A capturing callback that waits reads its captures after the wait: the hook must keep
// the callback alive until its task ends, whoever made the call.
TEST_F(ActionSortedTest, WaitingCallbacksStayAliveUntilTheyFinish) {
    auto waitsThenReads = [](std::string name) {
        return TaskDelegate<int>::Lambda([name](int) -> Task<> {
            co_await Async::NextFrame();
            calls.push_back(name);
        });
    };
    // The value 0 fills the buffer, so that the registration at order 3 below starts its callback
    // at once.
    ActionSorted<int> hook(0);
    hook.Register(true, waitsThenReads("first-of-lowest"), 1);
    hook.Register(true, waitsThenReads("last-of-highest"), 2);
    const Task<> first = hook.InvokeFirst(0);
    const Task<> last = hook.InvokeLast(0);
    // Clearing the orders drops the hook's own hold on callbacks that are still waiting. If
    // nothing else kept them, the captured name would be gone when the next frame resumes them.
    hook.ClearOrder(1);
    hook.ClearOrder(2);
    hook.Register(true, waitsThenReads("buffered"), 3, true);
    hook.ClearOrder(3);
    Engine::Step(0.016f);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(last.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"first-of-lowest", "last-of-highest", "buffered"}));

    ActionResultSingle<int, int> result;
    result.Set(
        TaskResultDelegate<int, int>::Lambda([name = std::string("result")](int v) -> Task<int> {
            co_await Async::NextFrame();
            // The captured text is read after the wait: "result" has 6 characters, plus the
            // argument 1 gives the expected 7.
            co_return static_cast<int>(name.size()) + v;
        }));
    const Task<int> answer = result.Invoke(1);
    result.ClearView();
    Engine::Step(0.016f);
    EXPECT_EQ(answer.Result(), 7);
}

// TryCreateOrder() can leave an order without members, so picking its first or last member must
// cope with an empty list and return a completed task.
TEST_F(ActionSortedTest, FirstAndLastOfAnEmptyOrderCallNothing) {
    ActionSorted<int> hook;
    hook.TryCreateOrder(1);
    EXPECT_TRUE(hook.InvokeFirst(0).IsCompleted());
    EXPECT_TRUE(hook.InvokeLast(0).IsCompleted());
    EXPECT_TRUE(calls.empty());
}

// Creating an order twice keeps one entry, and TryRemoveOrder() removes an order only while it is
// empty. ClearOrder() drops the callbacks together with the order, so the raise at the end finds
// nothing to call.
TEST_F(ActionSortedTest, OrderManagement) {
    ActionSorted<int> hook;
    hook.TryCreateOrder(4);
    hook.TryCreateOrder(4);
    EXPECT_EQ(hook.Orders(), (std::vector<int>{4}));
    hook.TryRemoveOrder(4);
    EXPECT_TRUE(hook.Orders().empty());
    hook.Register(true, &StaticA, 4);
    hook.TryRemoveOrder(4);  // not empty: stays
    EXPECT_EQ(hook.Orders(), (std::vector<int>{4}));
    hook.ClearOrder(4);
    EXPECT_TRUE(hook.Orders().empty());
    EXPECT_TRUE(hook.Invoke(0).IsCompleted());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ActionSortedTest, ViewFronts) {
    // A null object given to the constructor still counts as a buffered value: the late registrant
    // is called with null rather than skipped. Registering under "Lobby" also creates that view.
    ActionSortedMulti<KitObject> multi{KitObject()};
    bool calledWithNull = false;
    multi.Register(true, TaskDelegate<KitObject>::Lambda([&](KitObject v) -> Task<> {
                       calledWithNull = v == nullptr;
                       co_return;
                   }),
                   "Lobby", 0, true);
    EXPECT_TRUE(calledWithNull);
    EXPECT_EQ(multi.ViewCount(), 1u);

    ActionSortedSingle<int> single;
    single.Register(true, &StaticA, "Client", 0);
    EXPECT_TRUE(single.Invoke(2, "Other").IsCompleted());  // the view id is ignored
    EXPECT_EQ(calls, (std::vector<std::string>{"A2"}));
    single.ClearView();
    // Asking for the hook after ClearView() still works and gives one without orders.
    EXPECT_TRUE(single.GetActionSorted("x").Orders().empty());
}

// A missing callback is logged as an error and answered with a completed task holding the default,
// 0 for int. In the multi variant callbacks belong to a view id, so clearing "A" brings back the
// default where 21 gave 42 before.
TEST_F(ActionSortedTest, ResultWithoutCallbackLogsAndGivesTheDefault) {
    LogCapture capture;
    ActionResultSingle<int, int> single;
    EXPECT_EQ(single.Invoke(1).Result(), 0);
    EXPECT_TRUE(capture->Contains(LogType::Error, "task is null!, returns default(R)"));

    ActionResultMulti<int, int> multi;
    multi.Set(TaskResultDelegate<int, int>::Lambda([](int v) -> Task<int> { co_return v * 2; }),
              "A");
    EXPECT_EQ(multi.Invoke(21, "A").Result(), 42);
    multi.ClearView("A");
    EXPECT_EQ(multi.Invoke(21, "A").Result(), 0);
}

}  // namespace
}  // namespace sv
