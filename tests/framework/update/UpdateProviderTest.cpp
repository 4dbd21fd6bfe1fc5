/*
 * Drives an update provider taken from a real context and checks which callbacks run in each
 * engine frame. Tests add plain callbacks, timed countdowns, coroutines or a ticking command, then
 * advance time with Engine::Step and compare traces or counters. The fixture steps once with zero
 * time before each test, so the updater has started before anything is added. Callbacks write to
 * locals by reference, so what outlives one case has to be taken off the provider before the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/context/MVCContext.h"
#include "framework/update/UpdateProvider.h"
#include "platform/engine/Time.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

// A named callback with identity, writing to a shared trace.
struct Probe : std::enable_shared_from_this<Probe> {
    // The trace is borrowed, so it must outlive the probe; the tests declare it first for that
    // reason.
    Probe(std::string name, Trace* trace) : name(std::move(name)), trace(trace) {}
    std::string name;
    Trace* trace;
    // Runs after the name is recorded, so a probe that edits the list still appears in the trace
    // ahead of the effect of its edit.
    std::function<void()> extra;
    void Run() {
        trace->push_back(name);
        if (extra) {
            extra();
        }
    }
    // Builds a new value on each call. Removal therefore works only because two actions made from
    // the same object and method compare equal.
    UpdateAction Action() { return UpdateAction::Of(this, &Probe::Run); }
};

class UpdateProviderTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        context = MVCContext::Create<MVCContext>(GameObject::Create("AppRoot"));
        provider = context->updateProvider;
        Engine::Step(0.0f);  // the updater behaviour starts
    }
    // The fixture's own references go before the base teardown, the provider ahead of the context
    // it came from.
    void TearDown() override {
        provider.reset();
        context.reset();
        FrameworkTest::TearDown();
    }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<IUpdateProvider> provider;
};

TEST_F(UpdateProviderTest, CallbackListRules) {
    struct Case {
        const char* name;
        // Sets up probes a, b, c (in trace order of adding) and returns nothing; frames follow.
        std::function<void(IUpdateProvider&, Probe&, Probe&, Probe&)> arrange;
        Trace firstFrame;
        Trace secondFrame;
    };
    const std::vector<Case> cases = {
        {"added during a call runs from the next call",
         [](IUpdateProvider& p, Probe& a, Probe& b, Probe&) {
             // Adds b again on each run of a. After frame one the list is a, b; frame two adds
             // another b, which would first show in a third frame.
             a.extra = [&p, &b] { p.AddUpdate(b.Action()); };
             p.AddUpdate(a.Action());
         },
         {"a"},
         {"a", "b"}},
        {"removed during a call still runs in that call when later in the list",
         [](IUpdateProvider& p, Probe& a, Probe& b, Probe&) {
             // In the second frame b is already absent, so this same call also covers a repeated
             // removal.
             a.extra = [&p, &b] { p.RemoveUpdate(b.Action()); };
             p.AddUpdate(a.Action());
             p.AddUpdate(b.Action());
         },
         {"a", "b"},
         {"a"}},
        {"a duplicate runs twice and removal takes the latest occurrence",
         [](IUpdateProvider& p, Probe& a, Probe& b, Probe&) {
             // The list goes a b a, then a b after the removal, then a b a a, and ends as a b a.
             // Taking the first occurrence instead would end as b a a, so the order in the trace
             // tells the two apart.
             p.AddUpdate(a.Action());
             p.AddUpdate(b.Action());
             p.AddUpdate(a.Action());
             p.RemoveUpdate(a.Action());
             p.AddUpdate(a.Action());
             p.AddUpdate(a.Action());
             p.RemoveUpdate(a.Action());
         },
         {"a", "b", "a"},
         {"a", "b", "a"}},
        {"removing an absent callback does nothing",
         [](IUpdateProvider& p, Probe& a, Probe& b, Probe& c) {
             p.AddUpdate(a.Action());
             p.AddUpdate(b.Action());
             p.RemoveUpdate(c.Action());
             // The update and late lists are separate: a is only in the update list, so this
             // leaves it running.
             p.RemoveLateUpdate(a.Action());
         },
         {"a", "b"},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace trace;
        const auto a = std::make_shared<Probe>("a", &trace);
        const auto b = std::make_shared<Probe>("b", &trace);
        const auto x = std::make_shared<Probe>("c", &trace);
        c.arrange(*provider, *a, *b, *x);
        Engine::Step(0.016f);
        EXPECT_EQ(trace, c.firstFrame);
        trace.clear();
        Engine::Step(0.016f);
        EXPECT_EQ(trace, c.secondFrame);
        // The provider is shared by the cases while the probes and trace die with each one, so
        // leftovers must go. No case leaves a probe in the list more than twice, and surplus
        // removals do nothing, so three passes are enough.
        for (Probe* probe : {a.get(), b.get(), x.get()}) {
            for (int i = 0; i < 3; ++i) {
                provider->RemoveUpdate(probe->Action());
            }
        }
    }
}

TEST_F(UpdateProviderTest, RelaysEachListInItsPhaseAndAThrowingCallbackSparesTheRest) {
    LogCapture capture;
    Trace trace;
    // Added first yet expected last, which shows that the phase decides the order and not the time
    // of adding.
    provider->AddLateUpdate([&] { trace.push_back("late"); });
    provider->AddUpdate([&] { trace.push_back("update"); });
    // The exception is caught around the single callback and logged, so the next one in the same
    // list still runs in this frame.
    provider->AddUpdate([]() { throw std::runtime_error("broken tick"); });
    provider->AddUpdate([&] { trace.push_back("update after"); });
    provider->AddFixedUpdate([&] { trace.push_back("fixed"); });
    Engine::Step(0.02f);
    EXPECT_EQ(trace, (Trace{"fixed", "update", "update after", "late"}));
    EXPECT_TRUE(capture->Contains(LogType::Exception, "broken tick"));
}

// Counts what one scheduled action calls. The callbacks refer to it, so the action must be removed
// or finished before it leaves scope.
struct Countdown {
    int updates = 0;
    int completions = 0;
    std::shared_ptr<IScheduledUpdateAction> action;
};

TEST_F(UpdateProviderTest, ScheduledActionsCountScaledTime) {
    struct Case {
        const char* name;
        float length;
        float timeScale;
        int frames;
        int updates;
        int completions;
    };
    // The tick that reaches the length calls the update and then counts as complete: with 0.5 s
    // steps, 2 s gives four updates and one completion. A length of 0 still gets one update. At
    // time scale 0 updates go on while progress stays at zero.
    const std::vector<Case> cases = {
        {"2 s at 0.5 s steps completes on the fourth tick", 2.0f, 1.0f, 4, 4, 1},
        {"2 s at 0.5 s steps is live after three ticks", 2.0f, 1.0f, 3, 3, 0},
        {"ticks after completion call nothing", 2.0f, 1.0f, 6, 4, 1},
        {"0 s completes on the first tick", 0.0f, 1.0f, 2, 1, 1},
        {"time scale 0 never completes", 1.0f, 0.0f, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        Countdown countdown;
        countdown.action = provider->AddUpdateScheduledAction(
            c.length, [&] { ++countdown.updates; }, [&] { ++countdown.completions; });
        for (int i = 0; i < c.frames; ++i) {
            Engine::Step(0.5f);
        }
        EXPECT_EQ(countdown.updates, c.updates);
        EXPECT_EQ(countdown.completions, c.completions);
        EXPECT_EQ(countdown.action->IsRunning(), c.completions == 0);
        // A live action would go on calling into the dead Countdown during the next case.
        provider->RemoveUpdateScheduledAction(countdown.action);
    }
    // The time scale is global engine state, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(UpdateProviderTest, RemovedActionStopsWithoutCompletingAndRestartRecounts) {
    Countdown removed;
    removed.action = provider->AddUpdateScheduledAction(
        2.0f, [&] { ++removed.updates; }, [&] { ++removed.completions; });
    Engine::Step(0.5f);
    provider->RemoveUpdateScheduledAction(removed.action);
    // The second argument is a frame rate: five frames at 2 per second are 2.5 s, enough to pass
    // the 2 s length had the action still been live.
    Engine::StepFrames(5, 2.0f);
    EXPECT_EQ(removed.updates, 1);
    EXPECT_EQ(removed.completions, 0);
    // Removal marks the action as completed although its completion callback never ran, so
    // HasCompleted alone does not tell the two endings apart.
    EXPECT_TRUE(removed.action->HasCompleted());
    EXPECT_FALSE(removed.action->IsRunning());

    Countdown restarted;
    restarted.action = provider->AddUpdateScheduledAction(
        2.0f, [&] { ++restarted.updates; }, [&] { ++restarted.completions; });
    Engine::StepFrames(3, 2.0f);
    // Sets a new length of 3 s and drops the 1.5 s already counted. Five more 0.5 s ticks reach
    // 2.5 s, the sixth completes it, and the updates add up to 3 + 5 + 1 = 9.
    restarted.action->UpdateRemainingTime(3.0f);
    EXPECT_EQ(restarted.action->ProgressTime(), 0.0f);
    Engine::StepFrames(5, 2.0f);
    EXPECT_EQ(restarted.completions, 0);
    Engine::Step(0.5f);
    EXPECT_EQ(restarted.completions, 1);
    EXPECT_EQ(restarted.updates, 9);
}

// The callback of a countdown may stop that countdown (or let it complete) and still use
// what it captured: the action must not destroy the callback while it runs.
TEST_F(UpdateProviderTest, CountdownCallbacksMayEndTheirOwnCountdown) {
    Countdown countdown;
    auto stopper = std::make_shared<std::string>("stopped by its own tick");
    std::string seen;
    countdown.action = provider->AddUpdateScheduledAction(
        5.0f,
        [this, &countdown, &seen, stopper] {
            // Removal comes before the captured string is read, so the read is valid only if the
            // callback outlives its own removal.
            provider->RemoveUpdateScheduledAction(countdown.action);
            seen = *stopper;
        },
        [&] { ++countdown.completions; });
    // Leaves the callback's copy as the only owner of the string.
    stopper.reset();
    // Three frames at 0.5 per second cover 6 s, more than the 5 s length, so a countdown that had
    // not stopped would have completed.
    Engine::StepFrames(3, 0.5f);
    EXPECT_EQ(seen, "stopped by its own tick");
    EXPECT_EQ(countdown.completions, 0);
    EXPECT_FALSE(countdown.action->IsRunning());
}

TEST_F(UpdateProviderTest, RoutinesStopOneByOneOrAllAtOnce) {
    int a = 0;
    int b = 0;
    // The counter comes in as a parameter and not as a capture, because a coroutine frame keeps
    // its parameters but not the lambda object it was started from.
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    // The body runs up to its first co_await at once, so a is 1 before any frame. One step makes
    // it 2, and stopping it holds it there while b goes on to 3.
    const RoutineHandle first = provider->StartCoroutine(counter(a));
    provider->StartCoroutine(counter(b));
    Engine::Step(0.016f);
    provider->StopCoroutine(first);
    Engine::Step(0.016f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    provider->StopAllCoroutines();
    Engine::Step(0.016f);
    EXPECT_EQ(b, 3);
}

// Retained while it ticks; its one tick lets go of it, then takes the tick back.
class TickOnceCommand : public MVCCommand<> {
public:
    Inject<IUpdateProvider> updateProvider{this};

    void Execute() override {
        // Keeps the command alive after Execute returns; without it there would be nothing left to
        // tick.
        Retain();
        updateProvider->AddUpdate(UpdateAction::Of(this, &TickOnceCommand::Tick));
    }
    void Tick() {
        // The members are still used after this, so something other than the retain must hold the
        // command until the tick returns.
        Release();
        updateProvider->RemoveUpdate(UpdateAction::Of(this, &TickOnceCommand::Tick));
        ++ticks;
    }
    // Static because the instance is gone when the test reads it, which is also why the test sets
    // it to zero first.
    static inline int ticks = 0;
};

TEST_F(UpdateProviderTest, ARetainedCommandMayReleaseItselfInItsOwnTick) {
    TickOnceCommand::ticks = 0;
    // A weak pointer watches the lifetime without extending it.
    const std::weak_ptr<MVCCommandBase> command =
        context->commandBinder->RunCommand<TickOnceCommand>();
    ASSERT_FALSE(command.expired());
    Engine::StepFrames(3);
    EXPECT_EQ(TickOnceCommand::ticks, 1);
    EXPECT_TRUE(command.expired());
}

TEST_F(UpdateProviderTest, AProviderWhoseUpdaterIsGoneRunsNothingAndWarnsOnce) {
    Object::Destroy(context->GetContextView());
    // Lets the destruction take effect before the log capture opens, so only warnings from the
    // later calls are counted.
    Engine::Step(0.016f);
    LogCapture capture;
    int calls = 0;
    provider->AddUpdate([&] { ++calls; });
    provider->AddLateUpdate([&] { ++calls; });
    provider->AddUpdateScheduledAction(
        1.0f, [&] { ++calls; }, [&] { ++calls; });
    auto routine = [](int& n) -> Routine {
        ++n;
        co_return;
    };
    // A started coroutine normally runs at once, so calls staying at 0 shows that this one is not
    // even entered. Four additions share a single warning.
    provider->StartCoroutine(routine(calls));
    Engine::StepFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(capture->Lines(LogType::Warning),
              (std::vector<std::string>{"Updater[AppRoot] is gone with its context: what is added "
                                        "to its update provider never runs"}));
}

}  // namespace
}  // namespace sv::test
