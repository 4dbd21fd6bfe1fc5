/*
 * Checks what happens when a level's scene is unloaded, both from outside and from code that
 * belongs to that same scene. The fixture loads an application scene first and the level
 * additively after it, with an engine step after each load. The level's context maps its signal to
 * a sequence of two commands, so one dispatch starts the updater and then unloads the scene around
 * the running command. The tests hold weak pointers to the context where they expect it to be
 * freed, and step the engine to see which callbacks still run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/command/MVCCommand.h"
#include "platform/engine/Lifecycle.h"
#include "platform/ioc/Signal.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

class LevelSignals {
public:
    Signal<> InitializeCurrentLevel;
};

// Retains itself and ticks on the level's update provider until the level goes.
class TickingCommand : public MVCCommand<> {
public:
    Inject<IUpdateProvider> updateProvider{this};

    void Execute() override {
        Retain();
        // shared_from_this() needs this command to be owned by a shared_ptr already, and its
        // result is cast back so that Tick can be named on the concrete type.
        updateProvider->AddUpdate(UpdateAction::Of(
            std::static_pointer_cast<TickingCommand>(shared_from_this()), &TickingCommand::Tick));
        Release();  // on to the next command of the sequence, still ticking
    }
    void Tick() { ++ticks; }
    // Static because the binder makes the command and the test never holds an instance; SetUp
    // zeroes it.
    static inline int ticks = 0;
};

// The last command of the sequence: unloads the scene of its own context.
class UnloadLevelCommand : public MVCCommand<> {
public:
    void Execute() override {
        ++runs;
        // The scene goes while this Execute is still on the stack, so the context has to outlive
        // the call even though it is already removed.
        SceneManager::UnloadScene("LevelContext");
    }
    static inline int runs = 0;
};

class SceneUnloadTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TickingCommand::ticks = 0;
        UnloadLevelCommand::runs = 0;
        ResetTestContext<1>();
        ResetTestContext<2>();
        // Has to be in place before the level is loaded. It runs again for each new level context,
        // so `signals` then points at the newest level's object.
        TestContext<2>::onMapBindings = [this](TestContext<2>& context) {
            signals = BindingExtension::BindSingletonInstance<LevelSignals>(context.binder());
            context.commandBinder->Bind(signals->InitializeCurrentLevel)
                .To<TickingCommand>()
                .To<UnloadLevelCommand>()
                .InSequence();
        };
        SceneManager::RegisterScene("AppScene", [](Scene) { MakeRoot<1>("ApplicationRoot"); });
        SceneManager::RegisterScene("LevelContext", [](Scene) { MakeRoot<2>("LevelRoot"); });
        // The application goes first so that its context is the one MVCContext::firstContext()
        // gives the tests.
        SceneManager::LoadScene("AppScene");
        Engine::Step(0.016f);
        SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
        Engine::Step(0.016f);
    }
    void TearDown() override {
        signals.reset();
        FrameworkTest::TearDown();
    }

    // Finds the context through the first root object that carries the level's root component, and
    // gives null when no root has one.
    static std::shared_ptr<TestContext<2>> LevelContext() {
        for (GameObject* root : SceneManager::GetSceneByName("LevelContext").GetRootGameObjects()) {
            if (auto* levelRoot = root->GetComponent<TestRoot<2>>()) {
                return ContextOf(*levelRoot);
            }
        }
        return nullptr;
    }

    std::shared_ptr<LevelSignals> signals;
};

TEST_F(SceneUnloadTest, LastCommandUnloadingItsOwnContextLeavesNothingBehind) {
    // Weak on purpose: a shared pointer held by the test would keep the context alive and the
    // expiry checks below could not pass.
    const std::weak_ptr<TestContext<2>> level = LevelContext();
    ASSERT_FALSE(level.expired());
    const auto app = MVCContext::firstContext();
    const std::weak_ptr<IUpdateProvider> levelProvider = level.lock()->updateProvider;

    signals->InitializeCurrentLevel.Dispatch();
    EXPECT_EQ(UnloadLevelCommand::runs, 1);
    // Removed but not yet freed: lock() still gives the context here, and only after the next step
    // is it expected to be gone.
    EXPECT_TRUE(level.lock()->isRemoved());
    EXPECT_FALSE(SceneManager::GetSceneByName("LevelContext").IsValid());

    Engine::Step(0.016f);
    // The updater was added and its scene unloaded within one dispatch, so no frame came between
    // them in which it could tick.
    EXPECT_EQ(TickingCommand::ticks, 0) << "the updater went with the level's root";
    EXPECT_TRUE(level.expired()) << "the context is freed once nothing on the stack uses it";
    EXPECT_TRUE(levelProvider.expired());
    EXPECT_EQ(MVCContext::firstContext(), app);
    EXPECT_EQ(Lifecycle::pendingFreeCount(), 0u);

    // The next level's context starts cleanly and runs the same sequence again.
    signals.reset();
    SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
    Engine::Step(0.016f);
    const auto next = LevelContext();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->crossContextBinder(), app->crossContextBinder());
    Engine::Step(0.016f);
    signals->InitializeCurrentLevel.Dispatch();
    // The counter is not reset between the levels: one run from the first plus one from the
    // second.
    EXPECT_EQ(UnloadLevelCommand::runs, 2);
}

TEST_F(SceneUnloadTest, LevelCallbacksAndRoutinesStopWithTheirSceneWhileTheApplicationsGoOn) {
    const auto app = MVCContext::firstContext();
    // A shared pointer this time, because the provider is used again after the scene has gone.
    const auto level = LevelContext();
    int appTicks = 0;
    int levelTicks = 0;
    int levelRoutineSteps = 0;
    app->updateProvider->AddUpdate([&] { ++appTicks; });
    level->updateProvider->AddUpdate([&] { ++levelTicks; });
    // The counter is passed as a parameter, not captured: parameters live in the coroutine's
    // frame, while captures would die with the temporary lambda at the end of this statement.
    level->updateProvider->StartCoroutine([](int& steps) -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }(levelRoutineSteps));
    Engine::Step(0.016f);
    EXPECT_EQ(appTicks, 1);
    EXPECT_EQ(levelTicks, 1);
    // Taken as a baseline, so the later check does not depend on how many steps the routine makes
    // before the unload.
    const int stepsBefore = levelRoutineSteps;

    SceneManager::UnloadScene("LevelContext");
    Engine::StepFrames(3);
    // One tick before the unload and three frames after it.
    EXPECT_EQ(appTicks, 4);
    EXPECT_EQ(levelTicks, 1);
    EXPECT_EQ(levelRoutineSteps, stepsBefore);
    // A shared object still holding the level's provider reaches nothing.
    level->updateProvider->AddUpdate([&] { ++levelTicks; });
    EXPECT_FALSE(level->updateProvider->StartCoroutine([]() -> Routine { co_return; }()));
    Engine::Step(0.016f);
    EXPECT_EQ(levelTicks, 1);
}

TEST_F(SceneUnloadTest, UpdateCallbackUnloadingItsOwnSceneFinishesTheFrameSafely) {
    const std::weak_ptr<TestContext<2>> level = LevelContext();
    int later = 0;
    // Registered before the counting callback, so the scene is unloaded while a later entry of the
    // same list is still to run.
    level.lock()->updateProvider->AddUpdate([] { SceneManager::UnloadScene("LevelContext"); });
    level.lock()->updateProvider->AddUpdate([&] { ++later; });
    Engine::Step(0.016f);
    EXPECT_EQ(later, 1) << "the list runs as it stood when the frame's call began";
    // Freed within the same step, once the callbacks have returned; no further frame is needed.
    EXPECT_TRUE(level.expired());
    Engine::Step(0.016f);
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace sv::test
