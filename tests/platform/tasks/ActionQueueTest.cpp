#include "platform/tasks/ActionQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace sv {
namespace {

TEST(ActionQueueTest, ADrainRunsOnlyWhatWasQueuedBeforeItBegan) {
    ActionQueue queue("test");
    int runs = 0;
    // Posts itself again each time, as a steady producer would; bounded so a drain that
    // chases new work ends too.
    std::function<void()> again = [&] {
        if (++runs < 1000) {
            queue.Post(again);
        }
    };
    queue.Post(again);
    queue.Drain();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(ActionQueueTest, DrainsKeepUpWithAProducerThreadAndLoseNothing) {
    ActionQueue queue("test");
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    int ran = 0;  // main thread only
    std::thread producer([&] {
        while (!stop) {
            queue.Post([&] { ++ran; });
            ++posted;
        }
    });
    while (posted < 2000) {
        queue.Drain();  // each returns although the producer never pauses
    }
    stop = true;
    producer.join();
    queue.Drain();
    EXPECT_EQ(ran, posted.load());
}

}  // namespace
}  // namespace sv
