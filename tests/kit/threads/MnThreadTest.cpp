/*
 * Checks the two queues of MnThread: actions drained on the main thread once per frame, and
 * actions run on a worker when the second argument is false. Main-thread tests post actions, step
 * the engine and look at what ran. The worker test uses Shutdown instead, which waits for the
 * queue to empty. Order within a producer, posting from inside an action and exceptions are
 * covered on the main-thread side.
 */
#include "kit/core/MnThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "kit/core/VantrellApp.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace sv {
namespace {

class MnThreadTest : public ::testing::Test {
protected:
    // Register comes after the resets and before AfterSceneLoad, so that MnThread is hooked up
    // when that stage is raised. Without the drain loop, the main-thread actions would stay in the
    // queue.
    void SetUp() override {
        Engine::Reset();
        VantrellApp::Reset();
        MnThread::Reset();
        Debug::SetConsoleEnabled(false);
        MnThread::Register();
        VantrellApp::AfterSceneLoad();  // starts the drain loop
    }
    void TearDown() override {
        Engine::Reset();
        MnThread::Reset();
        VantrellApp::Reset();
    }
};

TEST_F(MnThreadTest, ActionsFromManyThreadsRunOnTheMainThreadInEachProducersOrder) {
    constexpr int kProducers = 4;
    constexpr int kEach = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, int>> ran;  // touched on the main thread only
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        // The loop variable p is copied because it changes while the threads start. The other
        // locals may be captured by reference, since the producers are joined and the queue is
        // drained within this test.
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) {
                // Copies p and i, because the action runs in a later frame, when the producer's
                // own variables are gone.
                MnThread::ExecuteInThread([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) {
                        offMain += 1;
                    }
                    ran.emplace_back(p, i);
                });
            }
        });
    }
    for (auto& t : producers) {
        t.join();
    }
    EXPECT_TRUE(ran.empty());  // nothing runs before the next drain
    Engine::Step(0.016f);
    // One frame must drain the full 800 actions, with no limit per frame.
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kProducers * kEach));
    EXPECT_EQ(offMain.load(), 0);
    // Holds the index expected next from each producer, starting at 0 for a new key. Producers may
    // interleave freely, but a skipped, repeated or swapped action within one of them breaks the
    // count.
    std::map<int, int> next;
    for (const auto& [p, i] : ran) {
        EXPECT_EQ(i, next[p]) << "producer " << p;
        next[p] = i + 1;
    }
}

TEST_F(MnThreadTest, ActionsAppendedDuringADrainRunInTheNextDrain) {
    std::vector<int> ran;
    MnThread::ExecuteInThread([&] {
        ran.push_back(1);
        // Posted while the drain is running, so it must wait for the next frame even though the
        // queue is being worked on. This keeps an action that posts itself again from holding up a
        // frame forever.
        MnThread::ExecuteInThread([&] { ran.push_back(3); });
    });
    MnThread::ExecuteInThread([&] { ran.push_back(2); });
    Engine::Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MnThread::PendingCount(), 1u);
    Engine::Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MnThreadTest, AThrowingActionIsLoggedAndTheDrainGoesOn) {
    LogCapture capture;
    std::vector<int> ran;
    MnThread::ExecuteInThread([] { throw std::runtime_error("bad action"); });
    MnThread::ExecuteInThread([&] { ran.push_back(1); });
    // The action behind the throwing one must still run in this frame. The second round shows that
    // the drain loop itself survived the exception.
    Engine::Step(0.016f);
    MnThread::ExecuteInThread([&] { ran.push_back(2); });
    Engine::Step(0.016f);
    EXPECT_TRUE(capture->Contains(LogType::Exception, "bad action"));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MnThreadTest, WorkerActionsRunInOrderOnOneThreadThatShutdownJoins) {
    constexpr int kActions = 20;
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::vector<std::pair<int, std::thread::id>> ran;  // guarded by mutex
    for (int i = 0; i < kActions; ++i) {
        MnThread::ExecuteInThread(
            [&, i] {
                // Waiting releases the mutex, so the test can take it to open the gate while the
                // first action is blocked. The lock is then held again for the write to ran.
                std::unique_lock lock(mutex);
                opened.wait(lock, [&] { return open; });  // all are posted before any ends
                ran.emplace_back(i, std::this_thread::get_id());
            },
            false);
    }
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between its
        // check and its wait. The gate has to open before Shutdown, which would otherwise wait for
        // actions that cannot finish.
        std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
    MnThread::Shutdown();  // returns once every action has run and the thread has ended

    std::lock_guard lock(mutex);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kActions));
    for (int i = 0; i < kActions; ++i) {
        EXPECT_EQ(ran[i].first, i);
        EXPECT_EQ(ran[i].second, ran[0].second) << "action " << i;
    }
    EXPECT_NE(ran[0].second, std::this_thread::get_id());

    // After a shutdown the next action starts the worker again.
    std::atomic<bool> again{false};
    MnThread::ExecuteInThread([&] { again = true; }, false);
    MnThread::Shutdown();
    EXPECT_TRUE(again);
}

}  // namespace
}  // namespace sv
