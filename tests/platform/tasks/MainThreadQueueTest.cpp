/*
 * Checks that actions posted from worker threads or the main thread wait in the queue until a
 * frame is stepped, then run on the stepping thread. Workers are joined before results are read,
 * so their posts are known to be queued. The plain counters and vectors need no lock, because only
 * the queued actions change them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tasks/MainThreadQueue.h"
#include "tests/platform/tasks/TasksFixture.h"

namespace sv {
namespace {

using MainThreadQueueTest = TasksFixture;

TEST_F(MainThreadQueueTest, WorkerPostsRunOnTheMainLoopInOrderAndAThrowDoesNotStopTheRest) {
    LogCapture capture;
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    std::thread worker([&] {
        MainThreadQueue::Post([&] { ran.push_back(1); });
        // Placed between two good actions, so the 2 in ran shows that the drain went on after the
        // throw.
        MainThreadQueue::Post([] { throw std::runtime_error("bad action"); });
        MainThreadQueue::Post([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ran.push_back(2);
            // Posted during the drain: runs in the next one.
            MainThreadQueue::Post([&] { ran.push_back(3); });
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    Engine::Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Engine::Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "bad action"));
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, ManyWritersLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    int count = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // A plain int is enough although four threads post: the increments run one after
                // another in the single step below, 4 * 500 = 2000.
                MainThreadQueue::Post([&] { ++count; });
            }
        });
    }
    for (auto& w : workers) {
        w.join();
    }
    Engine::Step(0.016f);
    EXPECT_EQ(count, kThreads * kEach);
}

TEST_F(MainThreadQueueTest, ResetDropsQueuedActions) {
    bool ran = false;
    MainThreadQueue::Post([&] { ran = true; });
    // Resetting between post and step discards the action without running it.
    Engine::Reset();
    Engine::Step(0.016f);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace sv
