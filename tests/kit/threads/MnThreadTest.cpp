#include "kit/core/MnThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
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
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) {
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
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kProducers * kEach));
    EXPECT_EQ(offMain.load(), 0);
    std::map<int, int> next;
    for (const auto& [p, i] : ran) {
        EXPECT_EQ(i, next[p]) << "producer " << p;
        next[p] = i + 1;
    }
}

TEST_F(MnThreadTest, ActionsAppendedDuringADrainRunInTheSameDrain) {
    std::vector<int> ran;
    MnThread::ExecuteInThread([&] {
        ran.push_back(1);
        MnThread::ExecuteInThread([&] { ran.push_back(3); });
    });
    MnThread::ExecuteInThread([&] { ran.push_back(2); });
    Engine::Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MnThread::PendingCount(), 0u);
}

TEST_F(MnThreadTest, AThrowingActionIsLoggedAndTheDrainGoesOn) {
    LogCapture capture;
    std::vector<int> ran;
    MnThread::ExecuteInThread([] { throw std::runtime_error("bad action"); });
    MnThread::ExecuteInThread([&] { ran.push_back(1); });
    Engine::Step(0.016f);
    MnThread::ExecuteInThread([&] { ran.push_back(2); });
    Engine::Step(0.016f);
    EXPECT_TRUE(capture->Contains(LogType::Exception, "bad action"));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MnThreadTest, WorkerFormRunsOffTheMainThread) {
    std::atomic<bool> done{false};
    std::thread::id ranOn;
    std::mutex mutex;
    MnThread::ExecuteInThread(
        [&] {
            std::lock_guard lock(mutex);
            ranOn = std::this_thread::get_id();
            done = true;
        },
        false);
    for (int i = 0; i < 500 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
    std::lock_guard lock(mutex);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace sv
