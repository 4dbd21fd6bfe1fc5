/*
 * Drives the scene commands through the signals they are bound to, one frame at a time, and
 * compares what they announce with an expected trace. SetUp binds signals and commands on a single
 * context, and Listen turns each notice into a text line stamped with the frame it arrived in,
 * counted from MarkStart. A test therefore calls MarkStart, dispatches a signal, steps some frames
 * and reads trace, result and the loaded scenes. The pool test works apart from the trace, with
 * two small models that record what the pool command does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <map>

#include "framework/pool/IObjectPoolModel.h"
#include "game/core/scenes/InitPoolCommand.h"
#include "game/core/scenes/LoadInitialContextCommand.h"
#include "game/core/scenes/LoadNextContextCommand.h"
#include "game/core/scenes/LoadSceneCommand.h"
#include "game/core/scenes/UnloadSceneCommand.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/core/SceneTestSupport.h"

namespace sv::test {
namespace {

// A game model whose pool table a test fills.
class PoolTableModel : public IGameModel {
public:
    RD_GameStatus status;
    RD_PoolHelper table;

    // The references point at this model's own members, so they hold only while the model is
    // alive.
    Ref<RD_GameStatus> Status() override { return Ref<RD_GameStatus>(&status); }
    Ref<RD_PoolHelper> PoolHelper() override { return Ref<RD_PoolHelper>(&table); }
    void Clear() override {}
};

// Keeps how many objects each key was given.
class CountingPools : public IObjectPoolModel {
public:
    std::map<std::string, int> pooled;
    void Pool(const std::string& key, const GameObject*, int count) override {
        // Counts add up instead of being overwritten, so pooling a key twice shows: 3 objects
        // given twice would read 6.
        pooled[key] += count;
    }
    GameObject* Get(const std::string&, bool) override { return nullptr; }
    GameObject* Get(const std::string&, Transform*) override { return nullptr; }
    void Return(GameObject*) override {}
    void HideAll() override {}
    // Answers from the same map, so a command that asks before pooling sees what an earlier run
    // put in.
    bool Has(const std::string& key) const override { return pooled.contains(key); }
};

// Sends the level's done notice from its own scene, as the level's success does.
class LevelDoneReporter : public Behaviour {
public:
    // Static because the scene builder creates the component without arguments; the test hands the
    // signals in from outside. It outlives the fixture, so TearDown clears it.
    static inline std::shared_ptr<GameSignals> signals;
    void Update() override {
        // Matching one exact frame makes the notice go out once, not in every frame the scene
        // stays loaded.
        if (signals && Time::frameCount() == reportFrame) {
            signals->OnContextDone.Dispatch();
        }
    }
    // No frame has the number -1, so nothing is reported until a test picks a frame.
    static inline std::int64_t reportFrame = -1;
};

class SceneCommandsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // These scenes build nothing; the tests look only at their names and at when they come and
        // go.
        for (const char* name : {"MainScene", "LevelContext", "Level_1"}) {
            SceneManager::RegisterScene(name, [](Scene) {});
        }
        SceneManager::RegisterScene("LevelWithReporter", [](Scene) {
            GameObject::Create("Reporter")->AddComponent<LevelDoneReporter>();
        });
        // The first scene is loaded and given a frame before the context's object is created.
        SceneManager::LoadScene("MainScene");
        Frame();
        context = MVCContext::Create<MVCContext>(GameObject::Create("GameContext"));
        InjectionBinder& binder = *context->injectionBinder();
        game = BindingExtension::BindCrossContextSingletonInstance<GameSignals>(binder);
        global = BindingExtension::BindCrossContextSingletonInstance<GlobalSignals>(binder);
        screens = BindingExtension::BindCrossContextSingletonInstance<ScreenSignals>(binder);
        ui = BindingExtension::BindCrossContextSingletonInstance<UISignals>(binder);
        loading = BindingExtension::BindCrossContextSingletonInstance<LoadingScreenSignals>(binder);
        // The save store is bound before GetInstance below asks for the player model, and it lives
        // in memory, so no saved state carries over between tests.
        binder.Bind<ISaveStore>().ToValue(std::make_shared<MemorySaveStore>());
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<AbTestService>().ToSingleton();
        player = binder.GetInstance<IPlayerModel>();
        context->commandBinder->Bind(game->LoadScene).To<LoadSceneCommand>();
        context->commandBinder->Bind(game->UnloadScene).To<UnloadSceneCommand>();
        // The done notice is the one bound as a sequence; the load and unload signals above use
        // plain bindings.
        context->commandBinder->Bind(game->OnContextDone).To<LoadNextContextCommand>().InSequence();
        Listen();
        Frame();
    }
    void TearDown() override {
        // Statics survive from test to test. Left set, they would let a later reporter dispatch on
        // the signals of a finished test.
        LevelDoneReporter::signals.reset();
        LevelDoneReporter::reportFrame = -1;
        context.reset();
        FrameworkTest::TearDown();
    }

    void Listen() {
        auto note = [this](std::string line) { trace.push_back(At() + line); };
        global->OnSceneLoadStart.AddListener(
            [this, note](const std::shared_ptr<LoadSceneResult>& r) {
                // The result object is shared with the load command, so keeping the pointer from
                // the start notice lets a test read its final state after the load has ended.
                result = r;
                note("start " + r->SceneName + (r->IsContext ? " context" : ""));
            });
        game->OnSceneLoadProgress.AddListener([note](const std::string& name, float p) {
            // std::to_string writes a float with six decimals, so a progress of 0.5 appears as
            // "0.500000" in the expected lines.
            note("progress " + name + " " + std::to_string(p));
        });
        global->OnSceneLoaded.AddListener(
            [note](const std::string& name) { note("loaded " + name); });
        game->OnSceneUnloadStart.AddListener(
            [note](const std::string& name) { note("unload start " + name); });
        game->OnSceneUnloadProgress.AddListener(
            [note](const std::string& name, float) { note("unload progress " + name); });
        game->OnSceneUnloaded.AddListener(
            [note](const std::string& name) { note("unloaded " + name); });
        screens->ClearAll.AddListener([note] { note("screens cleared"); });
        ui->OnExitToLobby.AddListener([note] { note("to lobby"); });
        loading->SwitchScene.AddListener(
            [note](const std::string& name) { note("switch " + name); });
    }

    // Gives the frames passed since MarkStart as a prefix: started at frame 10 and now at frame
    // 12, a line begins with "2: ".
    std::string At() const { return std::to_string(Time::frameCount() - startFrame) + ": "; }
    void MarkStart() { startFrame = Time::frameCount(); }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<GameSignals> game;
    std::shared_ptr<GlobalSignals> global;
    std::shared_ptr<ScreenSignals> screens;
    std::shared_ptr<UISignals> ui;
    std::shared_ptr<LoadingScreenSignals> loading;
    std::shared_ptr<IPlayerModel> player;
    std::shared_ptr<LoadSceneResult> result;
    Trace trace;
    std::int64_t startFrame = 0;
};

TEST_F(SceneCommandsTest, TheLevelContextLoadsAdditivelyWithProgressEveryFrame) {
    MarkStart();
    // Only this test needs the start signal, so it is bound here and not in SetUp.
    context->commandBinder->Bind(game->StartGame).To<LoadInitialContextCommand>();
    game->StartGame.Dispatch();
    Frames(5);

    // The start notice comes inside the dispatch, at frame 0. Progress follows in frames 1 and 2,
    // and frame 3 brings the loaded notice in place of a further progress line.
    EXPECT_EQ(trace, (Trace{"0: start LevelContext context", "1: progress LevelContext 0.000000",
                            "2: progress LevelContext 0.500000", "3: loaded LevelContext"}));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Finished);
    EXPECT_FALSE(result->Failed);
    // The result keeps the last progress that was announced, 0.5, even though the load has
    // finished. Finished is the flag to go by, not a progress of 1.
    EXPECT_FLOAT_EQ(result->CurrentProgress, 0.5f);
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene", "LevelContext"}));
}

TEST_F(SceneCommandsTest, AFailedLoadEndsWithAnErrorAndNoLoadedNotice) {
    LogCapture log;
    MarkStart();
    // The false argument marks a plain scene, so the start line carries no " context" suffix.
    game->LoadScene.Dispatch("NoSuchScene", false);
    Frames(3);

    EXPECT_EQ(trace, (Trace{"0: start NoSuchScene"}));
    ASSERT_TRUE(result);
    // Finished is set for a failed load as well, so a waiting caller does not hang; Failed tells
    // the two endings apart.
    EXPECT_TRUE(result->Finished);
    EXPECT_TRUE(result->Failed);
    EXPECT_TRUE(log->Contains(LogType::Error, "Scene NoSuchScene failed to load"));
}

TEST_F(SceneCommandsTest, UnloadingReportsProgressAndAMissingSceneCountsAsUnloaded) {
    SceneManager::LoadScene("Level_1", LoadSceneMode::Additive);
    Frame();
    MarkStart();
    game->UnloadScene.Dispatch("Absent");
    // An absent scene is reported as unloaded within the dispatch, with no start or progress line,
    // so callers waiting for the notice still get it.
    EXPECT_EQ(trace, (Trace{"0: unloaded Absent"}));

    trace.clear();
    game->UnloadScene.Dispatch("Level_1");
    Frames(4);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace.front(), "0: unload start Level_1");
    EXPECT_EQ(trace[1], "0: unload progress Level_1");
    // Cuts the frame stamp off at the first space, "2: unloaded Level_1" becoming "unloaded
    // Level_1", because the frame in which the unload ends is not fixed here.
    EXPECT_EQ(trace.back().substr(trace.back().find(' ') + 1), "unloaded Level_1");
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene"}));
}

TEST_F(SceneCommandsTest, AfterAWonLevelOnlyTheFirstSceneStays) {
    // The index decides where the player goes next: 1 leads to the lobby, while 0 switches back to
    // MainScene. The second pass can load the same scenes again because the first one ended with
    // them unloaded.
    for (const int levelIndex : {1, 0}) {
        SCOPED_TRACE(levelIndex);
        player->SetLoadLevelIndex(levelIndex);
        SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
        SceneManager::LoadScene("LevelWithReporter", LoadSceneMode::Additive);
        Frames(2);
        ASSERT_EQ(LoadedScenes(), (Trace{"MainScene", "LevelContext", "LevelWithReporter"}));
        trace.clear();
        MarkStart();
        LevelDoneReporter::signals = game;
        // The report is due in the first of the two frames stepped below, hence the "1: " stamps.
        // It comes from an object inside a scene that the command itself unloads.
        LevelDoneReporter::reportFrame = Time::frameCount() + 1;
        Frames(2);

        EXPECT_EQ(LoadedScenes(), (Trace{"MainScene"}));
        EXPECT_EQ(trace, (Trace{"1: screens cleared",
                                levelIndex > 0 ? "1: to lobby" : "1: switch MainScene"}));
    }
}

TEST_F(SceneCommandsTest, FillingThePoolsTwicePoolsAsOnce) {
    auto model = std::make_shared<PoolTableModel>();
    GameObject* soldier = GameObject::Create("Soldier");
    // Both rows pool the same object under different keys, and None is filled like any other key.
    model->table.List.push_back({PoolKey::None, 3, Ref<GameObject>(soldier)});
    model->table.List.push_back({static_cast<PoolKey>(1), 2, Ref<GameObject>(soldier)});
    auto pools = std::make_shared<CountingPools>();
    context->injectionBinder()->Bind<IGameModel>().ToValue(std::shared_ptr<IGameModel>(model));
    context->injectionBinder()->Bind<IObjectPoolModel>().ToValue(
        std::shared_ptr<IObjectPoolModel>(pools));
    Signal<> startGame;
    context->commandBinder->Bind(startGame).To<InitPoolCommand>();

    startGame.Dispatch();
    // The second dispatch must add nothing: a repeated fill would leave 6 under "None" instead of
    // 3.
    startGame.Dispatch();
    EXPECT_EQ(pools->pooled.size(), 2u);
    EXPECT_EQ(pools->pooled["None"], 3);
}

}  // namespace
}  // namespace sv::test
