/*
 * Drives a command binder through signals and checks which commands run, in what order, and what
 * stays registered afterwards. The step commands write their name to a shared journal and then
 * carry out an action that a test may set by that name, so retaining, failing or jumping is
 * scripted per test. A test binds a signal to a row of commands, dispatches it, and compares the
 * journal's lines with the expected order. Retained commands are kept in the journal, so a test
 * can release them later and watch a waiting sequence go on.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/ioc/Signal.h"
#include "tests/framework/command/CommandTestContext.h"

namespace sv::test {
namespace {

using Lines = std::vector<std::string>;
using C0 = StepCommand<0>;
using C1 = StepCommand<1>;
using C2 = StepCommand<2>;
using C3 = StepCommand<3>;

class MVCSignalCommandBinderTest : public ::testing::Test {
protected:
    // The console switch is shared by the whole process, so TearDown has to turn it back on for
    // the tests that follow.
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    Lines& lines() { return context.journal->lines; }
    // Actions are stored by command name in the journal, and a later call for the same name
    // replaces the earlier action. A command run by another context that shares this journal finds
    // the same action.
    void On(const std::string& name, std::function<void(MVCCommandBase&)> action) {
        context.journal->actions[name] = std::move(action);
    }
    MVCCommandBinder& binder() { return *context.commandBinder; }

    // Declared before the context and therefore destroyed after it, since members go in reverse
    // order. The signal is still alive while the context and its binder are torn down.
    Signal<> signal;
    CommandTestContext context;
};

TEST_F(MVCSignalCommandBinderTest, DefaultRowRunsInListOrderAfterDirectListenersAndOnceUnbinds) {
    signal.AddListener([&] { lines().push_back("listener"); });
    // The same command type may stand in a row twice; it simply runs twice, here as c0, c1, c0.
    binder().Bind(signal).To<C0>().To<C1>().To<C0>().Once();

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"listener", "c0", "c1", "c0"}));
    // Once removes the binding after the first dispatch, so the second dispatch below adds the
    // direct listener's line and no command lines.
    EXPECT_EQ(binder().activeCommandCount(), 0u);
    EXPECT_EQ(binder().GetBinding(signal), nullptr);

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"listener", "c0", "c1", "c0", "listener"}));
}

TEST_F(MVCSignalCommandBinderTest, RetainedCommandInDefaultRowHoldsNothingBack) {
    // Keep retains the command and stores it in the journal's kept list. In a default row this
    // leaves c1 and c2 free to run at once, and just the retained c0 counts as active.
    On("c0", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    binder().Bind(signal).To<C0>().To<C1>().To<C2>();

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c2"}));
    EXPECT_EQ(binder().activeCommandCount(), 1u);

    context.journal->kept.front()->Release();
    // A repeated Release must have no effect: the count stays at 0 and no command runs again.
    context.journal->kept.front()->Release();
    EXPECT_EQ(binder().activeCommandCount(), 0u);
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c2"}));

    // Fail outside a sequence changes nothing.
    On("c1", [](MVCCommandBase& c) { c.Fail(); });
    // c2 still follows the failing c1, and no "cancel c1" line appears, because a default row has
    // no sequence to stop.
    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c2", "c0", "c1", "c2"}));
}

TEST_F(MVCSignalCommandBinderTest, SequenceStartsEachCommandWhenThePreviousReleases) {
    On("c0", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    binder().Bind(signal).To<C0>().To<C1>().To<C2>().InSequence();

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0"}));
    // One sequence is active because c0 is retained; c1 waits for its release.
    EXPECT_EQ(binder().activeSequenceCount(), 1u);

    // A second dispatch while the first run waits starts an independent run.
    signal.Dispatch();
    EXPECT_EQ(binder().activeSequenceCount(), 2u);

    // Releasing the first run's c0 carries that run through c1 and c2. The second run has its own
    // c0 and stays where it is until kept[1] is released.
    context.journal->kept[0]->Release();
    EXPECT_EQ(lines(), (Lines{"c0", "c0", "c1", "c2"}));
    context.journal->kept[1]->Release();
    EXPECT_EQ(lines(), (Lines{"c0", "c0", "c1", "c2", "c1", "c2"}));
    EXPECT_EQ(binder().activeSequenceCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, ReleaseInsideExecuteRunsTheNextCommandFirst) {
    // Release starts the next command from within the call. c1 and c2 therefore finish before c0's
    // Execute gets to its last line, and the sequence must not start c1 again once c0 returns.
    On("c0", [&](MVCCommandBase& c) {
        c.Retain();
        c.Release();
        lines().push_back("c0 returns");
    });
    binder().Bind(signal).To<C0>().To<C1>().To<C2>().InSequence();

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c2", "c0 returns"}));
    EXPECT_EQ(binder().activeSequenceCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, FailStopsTheSequenceAndCancelsTheCommand) {
    // The command is retained before it fails, which shows that failing ends the run at once
    // instead of waiting for the release.
    On("c1", [&](MVCCommandBase& c) {
        context.journal->Keep(c);
        c.Fail();
    });
    binder().Bind(signal).To<C0>().To<C1>().To<C2>().InSequence();

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "cancel c1"}));
    EXPECT_EQ(binder().activeSequenceCount(), 0u);
    // The late release of a cancelled command must not revive the sequence: c2 stays out of the
    // journal.
    context.journal->kept.front()->Release();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "cancel c1"}));
}

TEST_F(MVCSignalCommandBinderTest, StoppingASignalCancelsEveryWaitingRunOfItsSequence) {
    On("c0", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    binder().Bind(signal).To<C0>().To<C1>().InSequence();
    signal.Dispatch();
    signal.Dispatch();
    // Two dispatches left two runs, both waiting at their own c0, so Stop writes two cancel lines.
    binder().Stop(signal);
    EXPECT_EQ(lines(), (Lines{"c0", "c0", "cancel c0", "cancel c0"}));
    EXPECT_EQ(binder().activeSequenceCount(), 0u);
    // Releasing the cancelled commands afterwards must not start c1, so the journal stays at four
    // lines.
    for (const auto& kept : context.journal->kept) {
        kept->Release();
    }
    EXPECT_EQ(lines().size(), 4u);
}

// A type of its own lets the injection binder find this signal by type, where a plain Signal<>
// would be passed by reference.
struct StartSignal : Signal<> {};

TEST_F(MVCSignalCommandBinderTest, SignalTypeIsBoundThroughItsInjectedInstance) {
    binder().Bind<StartSignal>().To<C0>();
    // The binder and this request must receive the same instance. Otherwise the lookup by type and
    // the lookup by reference would not give the same binding.
    const auto start = context.injectionBinder->GetInstance<StartSignal>();
    EXPECT_EQ(binder().GetBinding<StartSignal>(), binder().GetBinding(*start));
    start->Dispatch();
    // Unbinding by type also takes the binder's listener off the signal, so the second dispatch
    // adds no line.
    binder().Unbind<StartSignal>();
    start->Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0"}));
    EXPECT_EQ(start->ListenerCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, NestedDispatchCompletesBeforeTheOuterRowGoesOn) {
    Signal<> inner;
    On("c0", [&](MVCCommandBase&) { inner.Dispatch(); });
    On("c2", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    binder().Bind(signal).To<C0>().To<C1>();
    // The inner sequence stops at the retained c2, which lets the inner dispatch return. The outer
    // row then goes on with c1, and c3 comes only after the release.
    binder().Bind(inner).To<C2>().To<C3>().InSequence();

    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c2", "c1"}));
    context.journal->kept.front()->Release();
    EXPECT_EQ(lines(), (Lines{"c0", "c2", "c1", "c3"}));
}

struct UnitVo {
    std::string name;
};

// Receives the dispatched values through injected members instead of Execute arguments. If no
// binding exists for one of the members, the command cannot be built.
class DamageCommand : public MVCCommand<> {
public:
    Inject<Journal> journal{this};
    Inject<UnitVo> unit{this};
    Inject<bool> critical{this};

    // The counter is static, so it outlives the commands, and a test that reads it must set it to
    // 0 first.
    DamageCommand() { ++constructed; }
    void Execute() override {
        journal->lines.push_back(unit->name + (*critical ? " critical" : " normal"));
    }
    static inline int constructed = 0;
};

TEST_F(MVCSignalCommandBinderTest, DispatchedValuesAreInjectedByTypeAndLeaveNothingBound) {
    Signal<UnitVo, bool> damaged;
    // Both bindings are there to get in the way: a named bool and an unnamed UnitVo. The
    // dispatched values must win for the commands and must leave both bindings unchanged.
    context.injectionBinder->Bind<bool>().ToName("other").ToValue(false);
    context.injectionBinder->Bind<UnitVo>().ToValue(std::make_shared<UnitVo>(UnitVo{"bound"}));
    On("c0", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    // The retained c0 in the middle delays the last DamageCommand until after Dispatch has
    // returned, so the run itself has to hold on to the values.
    binder().Bind(damaged).To<DamageCommand>().To<C0>().To<DamageCommand>().InSequence();

    damaged.Dispatch(std::make_shared<UnitVo>(UnitVo{"tank"}), true);
    EXPECT_EQ(lines(), (Lines{"tank critical", "c0"}));
    context.journal->kept.front()->Release();  // the values are injected again
    EXPECT_EQ(lines(), (Lines{"tank critical", "c0", "tank critical"}));

    // The context's own bindings are as they were.
    EXPECT_EQ(context.injectionBinder->GetInstance<UnitVo>()->name, "bound");
    // The dispatched bool was injected without a name. Finding no unnamed binding here shows that
    // it was taken away again.
    EXPECT_EQ(context.injectionBinder->GetBinding<bool>(), nullptr);
    EXPECT_FALSE(context.injectionBinder->GetInstance<bool>("other"));
}

TEST_F(MVCSignalCommandBinderTest, ValueErrorsAbortTheDispatchBeforeAnyCommandIsCreated) {
    // Values are matched to members by type, so two ints cannot be told apart. Binding such a
    // signal is accepted, and the conflict appears at dispatch.
    Signal<int, int> twoInts;
    binder().Bind(twoInts).To<C0>();
    try {
        twoInts.Dispatch(1, 2);
        FAIL();
    } catch (const SignalException& e) {
        EXPECT_EQ(e.type, SignalExceptionType::COMMAND_VALUE_CONFLICT);
    }

    Signal<UnitVo, bool> damaged;
    binder().Bind(damaged).To<DamageCommand>();
    DamageCommand::constructed = 0;
    try {
        // A null object is refused before the command's constructor runs, which is why the counter
        // below is still 0. The message names the command that would have received it.
        damaged.Dispatch(nullptr, true);
        FAIL();
    } catch (const SignalException& e) {
        EXPECT_EQ(e.type, SignalExceptionType::COMMAND_NULL_INJECTION);
        EXPECT_NE(std::string(e.what()).find("DamageCommand"), std::string::npos);
    }
    EXPECT_EQ(DamageCommand::constructed, 0);
    EXPECT_EQ(binder().activeCommandCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, MissingMemberBindingNamesTheCommandAndTheMember) {
    // This signal carries the bool but no UnitVo, and the context has no binding for that type
    // either, so one of the command's members cannot be filled.
    Signal<bool> onlyFlag;
    binder().Bind(onlyFlag).To<DamageCommand>();
    try {
        onlyFlag.Dispatch(true);
        FAIL();
    } catch (const InjectionException& e) {
        EXPECT_EQ(e.type, InjectionExceptionType::NULL_BINDING);
        const std::string text = e.what();
        EXPECT_NE(text.find("DamageCommand"), std::string::npos) << text;
        EXPECT_NE(text.find("UnitVo"), std::string::npos) << text;
    }
    // The dispatched bool must be unbound even when the dispatch ends in an exception.
    EXPECT_EQ(context.injectionBinder->GetBinding<bool>(), nullptr);
}

TEST_F(MVCSignalCommandBinderTest, CommandErrorsTravelOutAndStopTheRow) {
    // An exception from a constructor reaches the caller as a CommandException, while one thrown
    // by Execute, tested further down, arrives with its own type.
    struct Unbuildable : MVCCommand<> {
        Unbuildable() { throw std::runtime_error("constructor work"); }
        void Execute() override {}
    };
    Signal<> other;
    binder().Bind(other).To<Unbuildable>();
    try {
        other.Dispatch();
        FAIL();
    } catch (const CommandException& e) {
        EXPECT_EQ(e.type, CommandExceptionType::BAD_CONSTRUCTOR);
        EXPECT_NE(std::string(e.what()).find("could not be instantiated"), std::string::npos);
    }

    On("c0", [](MVCCommandBase&) { throw std::logic_error("work failed"); });
    binder().Bind(signal).To<C0>().To<C1>();
    // c1 does not run after c0 throws, and the failed command is not left in the active count.
    EXPECT_THROW(signal.Dispatch(), std::logic_error);
    EXPECT_EQ(lines(), (Lines{"c0"}));
    EXPECT_EQ(binder().activeCommandCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, SignalBoundTwiceInOneBinderIsAConflictAtDispatch) {
    binder().Bind(signal).To<C0>();
    // The second Bind for the same signal does not throw. The conflict is raised by the dispatch,
    // before either command runs.
    binder().Bind(signal).To<C1>();
    try {
        signal.Dispatch();
        FAIL();
    } catch (const BinderException& e) {
        EXPECT_EQ(e.type, BinderExceptionType::CONFLICT_IN_BINDER);
    }
    EXPECT_TRUE(lines().empty());
}

// A template command that is not bound to the signal. Its name in the log drops the outer
// namespace but keeps the full name of its argument.
template <class T>
class Tagged : public MVCCommand<> {
public:
    void Execute() override {}
};

TEST_F(MVCSignalCommandBinderTest, JumpsGoOnAtTheTargetOrStopTheSequence) {
    LogCapture capture;
    // A jump from c0 to c2 skips c1, and the sequence ends normally after c2.
    On("c0", [](MVCCommandBase& c) { c.Jump<C2>(); });
    binder().Bind(signal).To<C0>().To<C1>().To<C2>().InSequence();
    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c2"}));

    // Back to an earlier command, once.
    lines().clear();
    int loops = 0;
    // The jump set above would still be in force, so c0 gets an empty action before the next
    // dispatch.
    On("c0", [](MVCCommandBase&) {});
    On("c1", [&](MVCCommandBase& c) {
        // The counter lets the jump back happen once: c0, c1, back to c0, c1 again, then c2.
        // Without it the sequence would loop forever.
        if (loops++ == 0) {
            c.JumpBack<C0>();
        }
    });
    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c0", "c1", "c2"}));

    struct Case {
        std::function<void(MVCCommandBase&)> jump;
        std::string log;
    };
    // The first two targets are not in the sequence. The last two are, but on the wrong side of
    // c1: Jump accepts a later command and JumpBack an earlier one.
    const Case cases[] = {
        {[](MVCCommandBase& c) { c.Jump<C3>(); },
         "There is no command in sequence -StepCommand<3>"},
        {[](MVCCommandBase& c) { c.Jump<Tagged<UnitVo>>(); },
         "There is no command in sequence -Tagged<sv::test::(anonymous namespace)::UnitVo>"},
        {[](MVCCommandBase& c) { c.Jump<C0>(); },
         "Recursive Jump Detected! StepCommand<1> => StepCommand<0>"},
        {[](MVCCommandBase& c) { c.JumpBack<C2>(); },
         "Recursive Jump Detected! StepCommand<1> => StepCommand<2>"},
    };
    // The capture collects messages over all the cases. The four texts differ, so a match cannot
    // come from an earlier case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        lines().clear();
        On("c1", c.jump);
        signal.Dispatch();
        EXPECT_EQ(lines(), (Lines{"c0", "c1", "cancel c1"}));
        EXPECT_TRUE(capture->Contains(LogType::Error, c.log));
        EXPECT_EQ(binder().activeSequenceCount(), 0u);
    }
}

struct LevelVo {
    int index = 0;
};

// Takes its value as an Execute argument and stays retained after returning, so a test can see
// what Fail and Release do to it.
class LoadLevelCommand : public MVCCommand<LevelVo> {
public:
    Inject<Journal> journal{this};
    void Execute(std::shared_ptr<LevelVo> level) override {
        journal->lines.push_back("level " + std::to_string(level->index));
        Retain();
    }
};

class PairCommand : public MVCCommand<int, std::string> {
public:
    Inject<Journal> journal{this};
    void Execute(int x, std::string y) override {
        journal->lines.push_back(std::to_string(x) + "," + y);
    }
};

TEST_F(MVCSignalCommandBinderTest, RunCommandRunsOnceAndNeverRegisters) {
    On("c0", [](MVCCommandBase& c) { c.Retain(); });
    const auto untyped = binder().RunCommand<C0>();
    const auto typed = binder().RunCommand<LoadLevelCommand>(std::make_shared<LevelVo>(LevelVo{4}));
    binder().RunCommand<PairCommand>(7, "seven");
    EXPECT_EQ(lines(), (Lines{"c0", "level 4", "7,seven"}));
    // c0 and the level command are still retained here, yet commands started by RunCommand appear
    // in neither count.
    EXPECT_EQ(binder().activeCommandCount() + binder().activeSequenceCount(), 0u);

    const std::weak_ptr<LoadLevelCommand> watch = typed;
    // Outside a sequence Fail leaves the command retained and writes no cancel line; it takes
    // Release to let it go.
    typed->Fail();
    EXPECT_TRUE(typed->retain());
    typed->Release();
    EXPECT_FALSE(typed->retain());
    untyped->Release();
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(binder().activeCommandCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, RetainedRunIsKeptAliveUntilItReleases) {
    std::weak_ptr<MVCCommandBase> watch;
    On("c0", [&](MVCCommandBase& c) {
        c.Retain();
        watch = c.shared_from_this();
    });
    // The returned pointer is dropped, so the retention alone keeps the command alive until
    // Release.
    binder().RunCommand<C0>();
    ASSERT_FALSE(watch.expired());
    watch.lock()->Release();
    EXPECT_TRUE(watch.expired());
}

TEST_F(MVCSignalCommandBinderTest, RemovedBinderLeavesSharedSignalsToTheOthers) {
    // The second context writes to the same journal, so one list shows the order across both
    // binders.
    CommandTestContext other(nullptr, context.journal);
    binder().Bind(signal).To<C0>();
    other.commandBinder->Bind(signal).To<C1>();
    signal.Dispatch();
    EXPECT_EQ(lines(), (Lines{"c0", "c1"}));

    Signal<int> second;
    binder().Bind(second).To<C2>();
    // Removal takes this binder's listeners off both signals. The shared signal keeps the other
    // binder's listener and adds one more c1, while the second signal is left with none.
    context.Remove();
    signal.Dispatch();
    second.Dispatch(1);
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c1"}));
    EXPECT_EQ(second.ListenerCount(), 0u);
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

class ValueCommand : public MVCCommand<> {
public:
    Inject<Journal> journal{this};
    Inject<int> value{this};
    void Execute() override { journal->lines.push_back("value " + std::to_string(*value)); }
};

TEST_F(MVCSignalCommandBinderTest, DestroyedSignalLeavesNothingBehindInTheBinder) {
    // Destroyed by one of its own listeners: its commands do not run.
    auto owned = std::make_unique<Signal<int>>();
    binder().Bind(*owned).To<C0>();
    // The listener below empties the unique_ptr during the dispatch, so the call goes through a
    // raw pointer.
    Signal<int>* const raw = owned.get();
    // This listener is added after the commands were bound and still runs before them; otherwise
    // c0 would be in the journal.
    owned->AddListener([&](int) { owned.reset(); });
    raw->Dispatch(1);
    EXPECT_TRUE(lines().empty());

    // Destroyed while a run of its one-time sequence waits: the run ends as usual.
    On("c1", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    owned = std::make_unique<Signal<int>>();
    binder().Bind(*owned).To<C1>().To<ValueCommand>().InSequence().Once();
    owned->Dispatch(2);
    // The signal is gone before ValueCommand is created. It still receives 2, because the waiting
    // run keeps the dispatched value.
    owned.reset();
    context.journal->kept.front()->Release();
    EXPECT_EQ(lines(), (Lines{"c1", "value 2"}));
    lines().clear();

    // A new signal at the address of one destroyed while bound is a signal of its own.
    alignas(Signal<>) std::byte storage[sizeof(Signal<>)];
    auto* first = new (storage) Signal<>();
    binder().Bind(*first).To<C0>();
    first->~Signal();
    auto* second = new (storage) Signal<>();
    EXPECT_EQ(binder().GetBinding(*second), nullptr);
    binder().Bind(*second).To<C1>();
    second->Dispatch();
    EXPECT_EQ(lines(), (Lines{"c1"}));
    // The storage does not destroy its content by itself, so the signal is unbound and destroyed
    // by hand.
    binder().Unbind(*second);
    second->~Signal();
}

TEST_F(MVCSignalCommandBinderTest, LastCommandMayRemoveTheContextThatRunsIt) {
    On("c0", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    // The release below starts c1, which removes the context while the sequence is still on the
    // call stack. When c1 returns, the context has already dropped its binder.
    On("c1", [&](MVCCommandBase&) { context.Remove(); });
    binder().Bind(signal).To<C0>().To<C1>().InSequence().Once();
    signal.Dispatch();
    context.journal->kept.front()->Release();
    EXPECT_EQ(lines(), (Lines{"c0", "c1"}));
    EXPECT_EQ(context.commandBinder, nullptr);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(MVCSignalCommandBinderTest, ACommandRemovingItsContextEndsItsRowButNotTheDispatch) {
    CommandTestContext other(nullptr, context.journal);
    On("c0", [&](MVCCommandBase&) { context.Remove(); });
    binder().Bind(signal).To<C0>().To<C1>();
    // Bound second, so its c2 comes after the removal. The row of the removed context ends before
    // c1, but the dispatch must still reach this binder.
    other.commandBinder->Bind(signal).To<C2>();
    EXPECT_NO_THROW(signal.Dispatch());
    EXPECT_EQ(lines(), (Lines{"c0", "c2"}));
}

TEST_F(MVCSignalCommandBinderTest, RemovingTheContextCancelsEveryRetainedCommand) {
    Signal<> sequence;
    On("c0", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    On("c1", [&](MVCCommandBase& c) { context.journal->Keep(c); });
    // Retained without Keep, so the journal holds no pointer to this command and the test can
    // check that removal frees it.
    On("c2", [](MVCCommandBase& c) { c.Retain(); });
    binder().Bind(signal).To<C0>();
    binder().Bind(sequence).To<C1>().To<C3>().InSequence();
    signal.Dispatch();
    sequence.Dispatch();
    const std::weak_ptr<MVCCommandBase> run = binder().RunCommand<C2>();

    // Commands retained by a default row, a sequence and RunCommand are all cancelled, and the
    // waiting c3 does not start.
    context.Remove();
    EXPECT_EQ(lines(), (Lines{"c0", "c1", "c2", "cancel c0", "cancel c1", "cancel c2"}));
    EXPECT_TRUE(run.expired());
}

}  // namespace
}  // namespace sv::test
