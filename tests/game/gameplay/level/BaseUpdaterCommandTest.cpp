/*
 * Drives updater commands through their whole life inside a small real context, from the signal
 * that starts them, through one tick per engine step, to removal and release. The test updaters
 * write what happens to them into one shared log, which is bound by value so that fixture and
 * commands see the same object. Each test binds commands to a signal, dispatches it, steps frames
 * by hand, then compares the log's lines and tick count and asks whether the command objects are
 * gone. Bindings have to be in place before the dispatch that starts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/gameplay/level/FakeGameModel.h"

namespace sv::test {
namespace {

// What the test updaters did, and what a test tells them to do.
struct UpdaterLog {
    Trace lines;
    int ticks = 0;
    // Weak, so the log never keeps a command alive: an expired entry proves that the binder let go
    // of it.
    std::vector<std::weak_ptr<MVCCommandBase>> started;
    // Runs inside a tick after it has been counted, letting a test end the level in the middle of
    // a frame.
    std::function<void()> onTick;

    // A command can be alive yet already ended, when a test still holds it, so both the pointer
    // and isRunning are checked.
    int Running() const {
        int running = 0;
        for (const auto& command : started) {
            if (const auto alive = command.lock()) {
                running += std::static_pointer_cast<BaseUpdaterCommand>(alive)->isRunning();
            }
        }
        return running;
    }
};

class CountingUpdater : public BaseUpdaterCommand {
public:
    Inject<UpdaterLog> log{this};

protected:
    void OnInit() override {
        BaseUpdaterCommand::OnInit();
        log->started.push_back(weak_from_this());
    }
    void OnUpdate() override {
        ++log->ticks;
        if (log->onTick) {
            log->onTick();
        }
    }
    void OnRemove() override {
        // Written before the base call, so this line comes ahead of anything the base's removal
        // sets off.
        log->lines.push_back("removed");
        BaseUpdaterCommand::OnRemove();
    }
};

// Finds nothing to do and ends at once.
class EarlyEndUpdater : public CountingUpdater {
public:
    // The two lines bracket the base's Execute, which runs OnInit, so whatever a Remove in there
    // triggers shows up between them.
    void Execute() override {
        log->lines.push_back("execute begins");
        CountingUpdater::Execute();
        log->lines.push_back("execute ends");
    }

protected:
    void OnInit() override {
        // Goes first so that the instance is in the started list before it ends itself.
        CountingUpdater::OnInit();
        Remove();
    }
};

// Keeps running past the level, as the application's ad updater does.
class LevelOutlivingUpdater : public CountingUpdater {
protected:
    // Leaves out the base call, so the end signal is only noted and the updater keeps running.
    void OnLevelSuccess() override { log->lines.push_back("level over"); }
};

// Waits on a routine and a countdown of its own, as the tutorial steps and the boss do.
class WaitingUpdater : public CountingUpdater {
protected:
    // The routine needs two frames and the countdown half a second, about 30 frames of 1/60 s, so
    // the routine's line comes first.
    void OnInit() override {
        CountingUpdater::OnInit();
        StartRoutine(NoteAfterAFrame());
        StartCountdown(0.5f, UpdateAction([] {}), UpdateAction([this] {
                           log->lines.push_back("countdown done");
                       }));
    }

private:
    Routine NoteAfterAFrame() {
        co_await NextFrame();
        co_await NextFrame();
        log->lines.push_back("routine resumed");
    }
};

class NextStepCommand : public MVCCommand<> {
public:
    Inject<UpdaterLog> log{this};
    void Execute() override { log->lines.push_back("next step"); }
};

// Bound to the end signals: records how many updaters still ran when the bound commands began.
class EndChainCommand : public MVCCommand<> {
public:
    Inject<UpdaterLog> log{this};
    // The count is taken when the command executes, not when it is bound, so it shows how many
    // updaters the end signal has left running by then.
    void Execute() override {
        log->lines.push_back("end chain sees " + std::to_string(log->Running()) + " running");
    }
};

class BaseUpdaterCommandTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        context = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        InjectionBinder& binder = *context->injectionBinder();
        levelSignals = BindingExtension::BindCrossContextSingletonInstance<LevelSignals>(binder);
        uiSignals = BindingExtension::BindCrossContextSingletonInstance<UISignals>(binder);
        binder.Bind<IGameModel>().ToValue(std::shared_ptr<IGameModel>(model));
        binder.Bind<UpdaterLog>().ToValue(log);
        model->status.SetValue(GameStatus::ON_IDLE);
        Engine::Step(0.0f);  // the context's updater starts
    }
    void TearDown() override {
        // Time scale is global and the tick table leaves it at 0, which would stop the updaters of
        // later tests.
        Time::SetTimeScale(1.0f);
        levelSignals->LevelSuccess.Dispatch();  // nothing may outlive the test
        context.reset();
        FrameworkTest::TearDown();
    }

    // Every running updater has ended before the first command bound to the end signal
    // starts, and the signal's other listeners, before and after the updaters' own, run once.
    void ExpectEndSignalEndsEveryUpdater(Signal<>& end) {
        // Without InSequence, one dispatch starts all three at once.
        Start<CountingUpdater>(levelSignals->StartHandlers)
            .To<CountingUpdater>()
            .To<CountingUpdater>();
        int heardBefore = 0;
        int heardAfter = 0;
        // Registered before the updaters start and the other one after, so the two listeners stand
        // on either side of the updaters' own. A signal that lost its place when listeners leave
        // during the dispatch would skip or repeat one of them.
        end.AddListener([&] { ++heardBefore; });
        levelSignals->StartHandlers.Dispatch();
        end.AddListener([&] { ++heardAfter; });
        Start<EndChainCommand>(end);
        ASSERT_EQ(log->Running(), 3);

        end.Dispatch();
        EXPECT_EQ(heardBefore, 1);
        EXPECT_EQ(heardAfter, 1);
        EXPECT_EQ(log->lines, (Trace{"removed", "removed", "removed", "end chain sees 0 running"}));
        for (const auto& updater : log->started) {
            EXPECT_TRUE(updater.expired()) << "released once it ended";
        }
        // The signal under test holds all three and the other end signal none, so the sum is 3
        // whichever one was passed in.
        EXPECT_EQ(
            levelSignals->LevelSuccess.ListenerCount() + uiSignals->OnExitToLobby.ListenerCount(),
            3u)
            << "only the two test listeners and the end chain's binder are left";
        Frame();
        EXPECT_EQ(log->ticks, 0);
    }

    // Hands back the binding so that a test can chain further commands or InSequence onto it.
    template <class C>
    MVCCommandBinding& Start(Signal<>& trigger) {
        return context->commandBinder->Bind(trigger).To<C>();
    }
    static void Frame() { Engine::Step(1.0f / 60.0f); }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<LevelSignals> levelSignals;
    std::shared_ptr<UISignals> uiSignals;
    std::shared_ptr<FakeGameModel> model = std::make_shared<FakeGameModel>();
    std::shared_ptr<UpdaterLog> log = std::make_shared<UpdaterLog>();
};

TEST_F(BaseUpdaterCommandTest, TicksOnlyWhileTheGameIsNeitherBlockedNorPaused) {
    Start<CountingUpdater>(levelSignals->StartHandlers);
    levelSignals->StartHandlers.Dispatch();

    // The blocked statuses here are those with the 2 bit set: 6 is 4 + 2 and 10 is 8 + 2. A time
    // scale of 0 stops ticks under any status, while 0.5 and 3 still give exactly one per frame.
    const struct {
        int status;
        float timeScale;
        bool ticks;
    } cases[] = {
        {0, 1.0f, true},   {4, 1.0f, true},  {8, 1.0f, true}, {2, 1.0f, false}, {6, 1.0f, false},
        {10, 1.0f, false}, {4, 0.0f, false}, {4, 0.5f, true}, {8, 3.0f, true},  {6, 0.0f, false},
    };
    for (const auto& c : cases) {
        model->status.SetValue(static_cast<GameStatus>(c.status));
        Time::SetTimeScale(c.timeScale);
        // The counter runs on across the cases, so each one compares the difference.
        const int before = log->ticks;
        Frame();
        EXPECT_EQ(log->ticks - before, c.ticks ? 1 : 0)
            << "status " << c.status << ", time scale " << c.timeScale;
    }
}

TEST_F(BaseUpdaterCommandTest, LevelSuccessEndsEveryUpdaterWhileItsOtherListenersRunOnce) {
    ExpectEndSignalEndsEveryUpdater(levelSignals->LevelSuccess);
}

TEST_F(BaseUpdaterCommandTest, ExitToLobbyEndsEveryUpdaterWhileItsOtherListenersRunOnce) {
    ExpectEndSignalEndsEveryUpdater(uiSignals->OnExitToLobby);
}

TEST_F(BaseUpdaterCommandTest, AnUpdaterEndedInTheFrameGetsNoFurtherTick) {
    Start<CountingUpdater>(levelSignals->StartHandlers).To<CountingUpdater>();
    levelSignals->StartHandlers.Dispatch();
    // The first updater's tick wins the level: the second must not tick in that frame.
    log->onTick = [this] { levelSignals->LevelSuccess.Dispatch(); };
    Frame();
    EXPECT_EQ(log->ticks, 1);
    EXPECT_EQ(log->Running(), 0);
}

TEST_F(BaseUpdaterCommandTest, RemoveInsideOnInitReleasesBeforeExecuteReturnsAndNeverTicks) {
    // In sequence the next step waits for the updater's release, which makes the moment of release
    // visible in the log.
    Start<EarlyEndUpdater>(levelSignals->StartHandlers).To<NextStepCommand>().InSequence();
    levelSignals->StartHandlers.Dispatch();
    EXPECT_EQ(log->lines, (Trace{"execute begins", "removed", "next step", "execute ends"}))
        << "the release lets the sequence go on inside Execute";
    ASSERT_EQ(log->started.size(), 1u);
    EXPECT_TRUE(log->started[0].expired());
    Frame();
    EXPECT_EQ(log->ticks, 0);
    EXPECT_EQ(levelSignals->LevelSuccess.ListenerCount(), 0u);
}

TEST_F(BaseUpdaterCommandTest, EachDispatchOfTheStartingSignalStartsItsOwnInstance) {
    Start<CountingUpdater>(levelSignals->OnNewSectionLoaded);
    levelSignals->OnNewSectionLoaded.Dispatch();
    levelSignals->OnNewSectionLoaded.Dispatch();
    ASSERT_EQ(log->Running(), 2);
    EXPECT_NE(log->started[0].lock(), log->started[1].lock());
    Frame();
    EXPECT_EQ(log->ticks, 2);
}

TEST_F(BaseUpdaterCommandTest, AnUpdaterThatHandlesTheEndItselfOutlivesTheLevel) {
    Start<LevelOutlivingUpdater>(levelSignals->StartHandlers);
    levelSignals->StartHandlers.Dispatch();
    levelSignals->LevelSuccess.Dispatch();
    uiSignals->OnExitToLobby.Dispatch();
    // One line for each of the two end signals, as both reach the same handler.
    EXPECT_EQ(log->lines, (Trace{"level over", "level over"}));
    Frame();
    EXPECT_EQ(log->ticks, 1);

    // This strong pointer keeps the command alive past Remove, so that Cancel can still be called
    // on it.
    const auto updater = std::static_pointer_cast<BaseUpdaterCommand>(log->started[0].lock());
    updater->Remove();
    updater->Cancel();  // ending twice changes nothing
    EXPECT_FALSE(updater->isRunning());
    EXPECT_EQ(log->lines, (Trace{"level over", "level over", "removed"}));
    EXPECT_EQ(levelSignals->LevelSuccess.ListenerCount(), 0u);
}

TEST_F(BaseUpdaterCommandTest, WorkPendingAtTheEndNeverResumes) {
    Start<WaitingUpdater>(levelSignals->StartHandlers);
    levelSignals->StartHandlers.Dispatch();
    levelSignals->StartHandlers.Dispatch();
    ASSERT_EQ(log->Running(), 2);
    // Held on purpose: the object outlives its removal, so its routine and countdown must be
    // stopped by Remove itself and not by destruction.
    const auto first = std::static_pointer_cast<BaseUpdaterCommand>(log->started[0].lock());
    first->Remove();
    // Sixty frames make one second, twice what the countdown needs.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(log->lines, (Trace{"removed", "routine resumed", "countdown done"}))
        << "only the second one's routine and countdown ran";
    levelSignals->LevelSuccess.Dispatch();
    first->Remove();
    // Three lines from before plus one "removed" from the second updater.
    EXPECT_EQ(log->lines.size(), 4u) << "the second ended once, the first not again";
}

// A second Remove (the end signal after the command ended itself, say) must not release the
// command again: its sequence would run its next step twice.
TEST_F(BaseUpdaterCommandTest, RemovingTwiceReleasesOnce) {
    Start<CountingUpdater>(levelSignals->StartHandlers)
        .To<NextStepCommand>()
        .To<CountingUpdater>()
        .InSequence();
    levelSignals->StartHandlers.Dispatch();
    ASSERT_EQ(log->started.size(), 1u);
    const auto updater = std::static_pointer_cast<BaseUpdaterCommand>(log->started[0].lock());
    updater->Remove();
    updater->Remove();
    EXPECT_EQ(log->lines, (Trace{"removed", "next step"}));
    // The first updater and the one at the end of the sequence; a double release would have
    // started a third.
    EXPECT_EQ(log->started.size(), 2u) << "the step after started once";
    // The first is still held by the test but has ended, so only the later one counts.
    EXPECT_EQ(log->Running(), 1);
}

TEST_F(BaseUpdaterCommandTest, AStoppedSequenceCancelsItsUpdaterWhichEndsAsOnAWin) {
    Start<CountingUpdater>(levelSignals->StartHandlers).To<NextStepCommand>().InSequence();
    levelSignals->StartHandlers.Dispatch();
    ASSERT_EQ(log->Running(), 1);

    context->commandBinder->Stop(levelSignals->StartHandlers);
    // The updater is removed as usual, but no "next step" follows, unlike when it ends by itself.
    EXPECT_EQ(log->lines, (Trace{"removed"})) << "a stopped sequence does not go on";
    EXPECT_TRUE(log->started[0].expired());
    EXPECT_EQ(levelSignals->LevelSuccess.ListenerCount(), 0u);
    EXPECT_EQ(uiSignals->OnExitToLobby.ListenerCount(), 0u);
}

}  // namespace
}  // namespace sv::test
