/*
 * Pins down what an event does when its listener list changes while a raise is walking it.
 * Listeners append to the shared calls list, so each test reads off who ran and in what order.
 * Additions wait for the next raise, removals and Clear take effect at once, and size() counts the
 * live listeners even in the middle of a raise. A nested raise and a copied event follow the same
 * rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/EngineEvent.h"

namespace sv {
namespace {

class EngineEventTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    EngineEvent<int> event{"test event"};
    std::vector<std::string> calls;
};

TEST_F(EngineEventTest, AListenerAddedDuringARaiseWaitsForTheNextOne) {
    event.Add([this](int) {
        calls.push_back("first");
        // Only the first run adds a listener; without this check the second raise would add
        // another and size() would keep growing.
        if (calls.size() == 1) {
            event.Add([this](int) { calls.push_back("late"); });
        }
    });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(event.size(), 2u);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(EngineEventTest, AListenerRemovedDuringARaiseIsSkippedAtOnce) {
    // Declared before the first Add because that listener captures it by reference; the token is
    // filled in once the second Add returns, before any raise.
    int second = 0;
    event.Add([this, &second](int) {
        calls.push_back("first");
        event.Remove(second);
        EXPECT_EQ(event.size(), 1u);
    });
    second = event.Add([this](int) { calls.push_back("second"); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(event.size(), 1u);
}

// The running listener keeps its captures while it adds (the list may grow) and removes itself.
TEST_F(EngineEventTest, AListenerCanAddAndRemoveItselfWhileItRuns) {
    int self = 0;
    auto name = std::make_shared<std::string>("self");
    self = event.Add([this, &self, name](int) {
        // Sixty-four additions are meant to make the list grow while this listener is still
        // running from it.
        for (int i = 0; i < 64; ++i) {
            event.Add([](int) {});
        }
        event.Remove(self);
        calls.push_back(*name);
    });
    // The listener's capture is now the sole owner of the string, so reading it after Remove(self)
    // works only if the event keeps a running listener alive until it returns.
    name.reset();

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    EXPECT_EQ(event.size(), 64u);
}

TEST_F(EngineEventTest, ARaiseInsideARaiseSeesWhatTheOuterOneAddedAndRemoved) {
    int removed = 0;
    event.Add([this, &removed](int depth) {
        calls.push_back("outer " + std::to_string(depth));
        if (depth == 0) {
            event.Add([this](int d) { calls.push_back("added " + std::to_string(d)); });
            event.Remove(removed);
            // The nested raise walks the list as it stands now: the new listener takes part and
            // the removed one does not. The outer raise then goes on without running the addition,
            // so "added 1" appears but "added 0" does not.
            event.Raise(1);
        }
    });
    removed = event.Add([this](int d) { calls.push_back("removed " + std::to_string(d)); });

    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 0", "outer 1", "added 1"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST_F(EngineEventTest, ClearDuringARaiseStopsTheRestAndAThrowDoesNot) {
    // The exception ends this listener alone; the raise still reaches the next one, which then
    // clears the list before "after" can run.
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([this](int) {
        calls.push_back("clears");
        event.Clear();
        EXPECT_EQ(event.size(), 0u);
    });
    event.Add([this](int) { calls.push_back("after"); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clears"}));
    EXPECT_EQ(event.size(), 0u);
    // The event stays usable after being cleared in mid-raise, and the token it hands out still
    // removes the right listener.
    const int token = event.Add([this](int) { calls.push_back("new"); });
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"clears", "new"}));
    event.Remove(token);
    EXPECT_EQ(event.size(), 0u);
}

TEST_F(EngineEventTest, ACopyTakesTheLiveListenersAndRaisesOnItsOwn) {
    int removed = 0;
    event.Add([this](int v) { calls.push_back("kept " + std::to_string(v)); });
    removed = event.Add([this](int v) { calls.push_back("removed " + std::to_string(v)); });
    event.Remove(removed);

    EngineEvent<int> copy = event;
    event.Clear();
    copy.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 3"}));
    EXPECT_EQ(copy.size(), 1u);
    // The copy carries on the token count of its source: the removed listener held the last token
    // given out, so the next one is one higher.
    EXPECT_EQ(copy.Add([](int) {}), removed + 1);
}

}  // namespace
}  // namespace sv
