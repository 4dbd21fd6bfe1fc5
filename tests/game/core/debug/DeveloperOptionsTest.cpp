/*
 * Drives the developer options the way a user of the console would, by pressing, setting and
 * reading lines of one page, and checks the effect on the models, signals, preferences and files
 * behind them. The fixture binds real models over in-memory stores in an injection binder,
 * resolves the page's model from it and lists that model on the console. Signal groups and stores
 * are fixture members bound as values, so a test listens to or inspects the same objects the
 * options work on. A derived fixture fills a temporary data folder to test the wipe of the saved
 * game. Console, switches and audio are static state, which TearDown resets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/core/debug/SRLevelDebuggerModel.h"
#include "game/core/debug/SROptionsModelRegisterCommand.h"
#include "game/core/debug/SROptionsUnRegisterModelCommand.h"
#include "game/data/models/BossRewardedModel.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/services/frontends/AdManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/rendering/RenderPipelineSettings.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/framework/command/CommandTestContext.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

// Adds nothing to the base unit; it gives the spawn templates a concrete component to attach.
class PlainUnit : public BaseUnitMono {};

// A level's models, made the way the level context makes them, with the level's page listed
// on the console.
class DeveloperOptionsTest : public BattlefieldTest {
protected:
    static constexpr const char* kPage = "SRLevelDebuggerModel";

    void SetUp() override {
        BattlefieldTest::SetUp();
        // The console is static, so it is emptied before the page is added; otherwise pages listed
        // elsewhere could still be there.
        OptionsConsole::Reset();
        OptionsConsole::SetEnabled(true);
        // The persistent data path points into the temporary folder, so the options that delete
        // files work on this test's own directory.
        std::filesystem::create_directories(folder.path() / "data");
        Application::SetPersistentDataPath((folder.path() / "data").string());
        Debug::AddSink(log);
        // Each test installs a factory that builds the status record with its default values, in
        // place of whatever was registered under that path.
        Resources::ReplaceAsset(RD_GameStatus::kPath, [] { return std::make_unique<RD_GameStatus>(); });

        Value(mountSignals);
        Value(gameSignals);
        Value(debuggerSignals);
        Value(gameplaySignals);
        Value(levelSignals);
        Value(modelSignals);
        Value(iapSignals);
        Value(screenSignals);
        // The cast yields a pointer of the bound interface type, while the fixture keeps the
        // concrete pointer for looking into the store directly.
        binder.Bind<ISaveStore>().ToValue(std::static_pointer_cast<ISaveStore>(store));
        binder.Bind<IPlayerPrefs>().ToValue(std::static_pointer_cast<IPlayerPrefs>(prefs));
        // The models are singletons so that Get in a test returns the instance the debugger model
        // was given; with separate instances, a test would change or check a model the options
        // never touch.
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<IRuntimeLevelDataModel>().To<RuntimeLevelDataModel>().ToSingleton();
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<IGameModel>().To<GameModel>().ToSingleton();
        binder.Bind<IIAPModel>().To<IAPModel>().ToSingleton();
        binder.Bind<IBossRewardedModel>().To<BossRewardedModel>().ToSingleton();
        binder.Bind<IEntityDataModel>().To<EntityDataModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<SRLevelDebuggerModel>().ToSingleton();
        // Resolved after the bindings above, since building the model may need them. The fixture
        // keeps the pointer because Read has to name the exact container when it asks for a
        // refresh.
        model = binder.GetInstance<SRLevelDebuggerModel>();
        OptionsConsole::AddOptionContainer(model);
        RegisterTemplate("TestUnit", [](GameObject& go) { go.AddComponent<PlainUnit>(); }, 8);
    }
    void TearDown() override {
        OptionsConsole::Reset();
        Debug::RemoveSink(log);
        // These switches are static and would stay on for the tests that follow; the fixture's own
        // members need no such reset, as each test gets a new fixture.
        AdManager::debug_no_ads = false;
        SRLevelDebuggerModel::makeFriendlySoldiersOverPowered = false;
        SRLevelDebuggerModel::s_forceNoInternet = false;
        AudioListener::Reset();
        Application::Reset();
        BattlefieldTest::TearDown();
    }

    template <class T>
    void Value(const std::shared_ptr<T>& group) {
        // Binds under the type T itself, so injection hands out the fixture's own object and a
        // listener added in a test hears what the options dispatch.
        binder.Bind<T>().ToValue(group);
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return binder.GetInstance<T>();
    }

    // The result tells whether the console accepted the press, not whether the option had an
    // effect: SpawnDropBox without a player returns true and only logs a warning.
    bool Press(const std::string& option) { return OptionsConsole::Press(kPage, option); }
    bool Set(const std::string& option, OptionValue value) {
        return OptionsConsole::Set(kPage, option, value);
    }
    // What the console shows once the line is read again.
    OptionValue Read(const std::string& option) {
        // The console keeps the value it last showed, so a change made directly on a model appears
        // only after this notification. A line with nothing to show gives a default OptionValue
        // instead of failing here.
        OptionsConsole::NotifyPropertyChanged(*model, option);
        return OptionsConsole::Shown(kPage, option).value_or(OptionValue{});
    }

    // A living unit of the level's unit model.
    std::shared_ptr<UnitVo> AddUnit(std::int32_t team, bool combat, int health = 100) {
        // The unit is taken from the pool and also listed in the unit model. A test that adds
        // units in several rounds has to clear the model and return the objects itself, as the
        // SnapFinger test does.
        BaseUnitMono* unit = Spawn(PoolKey::TestUnit, team, {}, {health});
        const std::shared_ptr<UnitVo> vo = unit->unitVo();
        vo->isCombatUnit = combat;
        vo->unitStatsVo.SetCurrentHealth(health);
        Get<IRuntimeUnitModel>()->AddUnit(vo);
        return vo;
    }

    test::TempFolder folder;
    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    std::shared_ptr<MountSignals> mountSignals = std::make_shared<MountSignals>();
    std::shared_ptr<GameSignals> gameSignals = std::make_shared<GameSignals>();
    std::shared_ptr<DebuggerSignals> debuggerSignals = std::make_shared<DebuggerSignals>();
    std::shared_ptr<GameplaySignals> gameplaySignals = std::make_shared<GameplaySignals>();
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<IAPSignals> iapSignals = std::make_shared<IAPSignals>();
    std::shared_ptr<ScreenSignals> screenSignals = std::make_shared<ScreenSignals>();
    std::shared_ptr<CapturingLogSink> log = std::make_shared<CapturingLogSink>();
    // Held by shared pointer because the command test context takes the binder that way and must
    // share it with the fixture.
    std::shared_ptr<InjectionBinder> sharedBinder = std::make_shared<InjectionBinder>();
    // Members are initialised in the order of declaration, so this reference must stay below
    // sharedBinder; above it, it would dereference a pointer not yet constructed.
    InjectionBinder& binder = *sharedBinder;
    std::shared_ptr<SRLevelDebuggerModel> model;
};

TEST_F(DeveloperOptionsTest, ReadOutsShowTheLevelAndThePlayer) {
    auto& level = *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    // The five numbers all differ (3, 11, 2, 1 and 7), so a read-out wired to the wrong field
    // shows up as a wrong value.
    level.killedEnemyUnitCount = 3;
    level.enemyUnitCount = 11;
    level.combatCount = 2;
    level.currentSectionIndex = 1;
    Get<IPlayerModel>()->SetCurrentLevelIndex(7);

    EXPECT_EQ(Read("killedEnemyCount"), OptionValue{3});
    EXPECT_EQ(Read("enemyUnitCount"), OptionValue{11});
    EXPECT_EQ(Read("combatCount"), OptionValue{2});
    EXPECT_EQ(Read("currentSectionIndex"), OptionValue{1});
    EXPECT_EQ(Read("currentLevelIndex"), OptionValue{7});
    EXPECT_FALSE(Set("currentLevelIndex", 1)) << "a read-out takes no value";
}

TEST_F(DeveloperOptionsTest, ButtonsDispatchTheGamesSignals) {
    std::vector<std::string> heard;
    debuggerSignals->OnSwitchLevelClick.AddListener(
        [&](std::int32_t level) { heard.push_back("switch " + std::to_string(level)); });
    levelSignals->SwitchLevelContext.AddListener([&] { heard.push_back("next context"); });
    debuggerSignals->OnAttachMechMountClick.AddListener([&] { heard.push_back("mech"); });
    debuggerSignals->OnSpawnDropPodClick.AddListener([&] { heard.push_back("pod"); });
    debuggerSignals->OnClearAnyMountClick.AddListener([&] { heard.push_back("clear mount"); });
    // The request must arrive with Finished still unset; one whose Finished already holds
    // something is recorded as "old request" and fails the comparison.
    gameplaySignals->SpawnAdDropBox.AddListener([&](const std::shared_ptr<InterstitialRequest>& request) {
        heard.push_back(request->Finished ? "old request" : "new request");
    });
    gameplaySignals->SpawnDropBoxAt.AddListener([&](const std::shared_ptr<Vector3>& at, std::int32_t tags, bool ad) {
        heard.push_back("drop box " + std::to_string(static_cast<int>(at->x)) + "," +
                        std::to_string(static_cast<int>(at->z)) + " " + std::to_string(tags) +
                        (ad ? " ad" : " plain"));
    });

    // SwitchLevel takes no argument of its own: it sends the number held by the levelIndex option,
    // so that has to be set first.
    ASSERT_TRUE(Set("levelIndex", 4));
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"SwitchLevel", "switch 4"},         {"SwitchToNextContext", "next context"},
        {"AttachPowerArmor", "mech"},        {"SpawnDropPod", "pod"},
        {"ClearAnyMount", "clear mount"},    {"ForceInterBox", "new request"},
    };
    for (const auto& [option, expected] : cases) {
        // Clearing before each press makes the comparison exact: a missing signal, a wrong one or
        // an extra one all fail, and the option's name in the message tells which button it was.
        heard.clear();
        ASSERT_TRUE(Press(option)) << option;
        EXPECT_EQ(heard, std::vector<std::string>{expected}) << option;
    }

    // The drop box comes down at the player, and only when he stands in the level.
    heard.clear();
    // No player is in the unit model yet. The press itself is still accepted, but no signal goes
    // out and a warning is logged.
    ASSERT_TRUE(Press("SpawnDropBox"));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log->Contains(LogType::Warning, "SpawnDropBox"));
    RegisterTemplate("PlayerPrefab", [](GameObject& go) { go.AddComponent<PlainUnit>(); });
    BaseUnitMono* player = Spawn(PoolKey::PlayerPrefab, 0, Pose{{3.0f, 0.0f, 4.0f}, {}});
    // The option finds the player among the units of the model by this flag, so spawning the
    // prefab is not enough: the unit must be flagged and added.
    player->unitVo()->unitStatsVo.isControlledByPlayer = true;
    Get<IRuntimeUnitModel>()->AddUnit(player->unitVo());
    ASSERT_TRUE(Press("SpawnDropBox"));
    // The text reads as x 3 and z 4 from the spawn pose, then 5 tags and no ad. The height is left
    // out of the recorded text.
    EXPECT_EQ(heard, std::vector<std::string>{"drop box 3,4 5 plain"});
}

TEST_F(DeveloperOptionsTest, TheBossTimerIsZeroedOrResetAndSavedSo) {
    ASSERT_TRUE(Press("SetBossTimerToZero"));
    EXPECT_EQ(Get<IBossRewardedModel>()->remainingTime(), 0.0f);
    ASSERT_TRUE(Press("ResetBossTimer"));
    // A reset returns the full 900, which also shows that the zero set just before doesn't stick.
    EXPECT_EQ(Get<IBossRewardedModel>()->remainingTime(), 900.0f);
    Get<IBossRewardedModel>()->Save();
    const std::optional<std::string> stored = store->LoadText(BossRewardedModel::kBossTimer);
    ASSERT_TRUE(stored.has_value());
    // The timer is stored as text and parsed back to a number, so the check doesn't depend on how
    // many decimals were written.
    EXPECT_EQ(std::stof(*stored), 900.0f);
}

TEST_F(DeveloperOptionsTest, CheatTagsArriveOneByOneFromTheCheat) {
    const std::shared_ptr<CurrencyVo>& wallet = Get<IPlayerModel>()->PlayerCurrency();
    std::vector<CurrencyType> added;
    // The connection object must stay in scope, because the listener is dropped when it is
    // destroyed; ignoring the return value would leave the list empty.
    const EventConnection listening = wallet->OnCurrencyAdd.Connect(
        [&](CurrencyVo&, CurrencyType type, const TransformVo&, CurrencySource source) {
            EXPECT_EQ(source, CurrencySource::CHEAT);
            added.push_back(type);
        });
    ASSERT_TRUE(Press("Add10Grey"));
    ASSERT_TRUE(Press("Add10Yellow"));
    // The wallet raises one event per tag, so two presses of ten give 20 events rather than two.
    // The first being grey and the last yellow shows they come in the order of the presses.
    ASSERT_EQ(added.size(), 20u);
    EXPECT_EQ(added.front(), CurrencyType::DOG_TAG_GREY);
    EXPECT_EQ(added.back(), CurrencyType::DOG_TAG_YELLOW);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::DOG_TAG_GREY), 10);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::DOG_TAG_YELLOW), 10);
}

TEST_F(DeveloperOptionsTest, FreeConsumablesAreGrantedSavedReportedAndCleared) {
    std::vector<std::string> heard;
    modelSignals->OnFreeNukeConsumableChanged.AddListener(
        [&](std::int32_t n) { heard.push_back("nukes " + std::to_string(n)); });
    modelSignals->OnFreePlaneConsumableChanged.AddListener(
        [&](std::int32_t n) { heard.push_back("planes " + std::to_string(n)); });
    iapSignals->OnFreeNukePurchased.AddListener([&] { heard.push_back("nuke bought"); });
    iapSignals->OnFreePlanePurchased.AddListener([&] { heard.push_back("plane bought"); });

    ASSERT_TRUE(Press("AddFreeNuke"));
    ASSERT_TRUE(Press("AddFreePlane"));
    // The order matters as well as the content: for each grant the new count is announced before
    // the purchase signal, so a listener of the purchase already finds the count raised.
    EXPECT_EQ(heard, (std::vector<std::string>{"nukes 1", "nuke bought", "planes 1",
                                               "plane bought"}));
    EXPECT_EQ(Get<IIAPModel>()->GetFreeNukeCount(), 1);
    EXPECT_EQ(Get<IIAPModel>()->GetFreePlaneCount(), 1);
    // Each grant is one economy event of the publisher analytics, named after its item.
    std::ifstream lines(LocalPublisherAnalyticsSdk::FilePath());
    const std::string text((std::istreambuf_iterator<char>(lines)), {});
    // The quotes are part of the search, so the item must appear as a complete quoted name and not
    // merely as a piece of a longer word.
    EXPECT_NE(text.find("\"Nuke\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Plane\""), std::string::npos) << text;

    heard.clear();
    ASSERT_TRUE(Press("ClearAllConsumables"));
    // Clearing announces the new count of 0 for both kinds but sends no purchase signal.
    EXPECT_EQ(heard, (std::vector<std::string>{"nukes 0", "planes 0"}));
    EXPECT_EQ(Get<IIAPModel>()->GetFreeNukeCount(), 0);
}

TEST_F(DeveloperOptionsTest, SwitchesReadAndWriteWhatTheyName) {
    ASSERT_TRUE(Set("NOADS", true));
    EXPECT_TRUE(AdManager::debug_no_ads);
    ASSERT_TRUE(Set("makeFriendlySoldiersOp", true));
    EXPECT_TRUE(SRLevelDebuggerModel::makeFriendlySoldiersOverPowered);
    ASSERT_TRUE(Set("forceNoInternet", true));
    EXPECT_TRUE(SRLevelDebuggerModel::s_forceNoInternet);

    ASSERT_TRUE(Set("activateBossLevel", true));
    EXPECT_TRUE(PlayerPrefHelper::IsBossLevelActive(*prefs));
    // The switch is turned on first and then off, so the second pass has to overwrite a stored 1.
    for (const bool on : {true, false}) {
        ASSERT_TRUE(Set("forceSoftOpenAppAds", on));
        ASSERT_TRUE(Set("forceColdOpenAppAds", on));
        // The fallback of -1 tells a stored 0 apart from a missing key: switching off must write
        // 0, not just remove the entry.
        EXPECT_EQ(prefs->GetInt("forceSoftOpenAppAds", -1), on ? 1 : 0);
        EXPECT_EQ(SRLevelDebuggerModel::ForceColdOpenAppAds(*prefs), on);
    }

    // Starts from whatever ownership the model reports and flips it, so the test doesn't rely on a
    // particular default.
    const bool owned = Get<IIAPModel>()->HasExtraTagPurchased();
    ASSERT_TRUE(Set("ToggleExtraTags", !owned));
    EXPECT_EQ(Get<IIAPModel>()->HasExtraTagPurchased(), !owned);
    EXPECT_EQ(Read("ToggleExtraTags"), OptionValue{!owned});

    // The batching switches belong to the universal pipeline.
    ASSERT_TRUE(Set("dynamicBatching", true));
    EXPECT_EQ(Read("dynamicBatching"), OptionValue{true});
    // Under the built-in pipeline the switch reads false although true was set just before; the
    // value belongs to the universal pipeline and isn't consulted here.
    RenderPipelineSettings::SetKind(RenderPipelineKind::BuiltIn);
    EXPECT_EQ(Read("dynamicBatching"), OptionValue{false});
    // The console accepts this write, but it has no effect under the built-in pipeline. Back on
    // the universal one the batcher still reads true, so the false was dropped and not kept for
    // later.
    ASSERT_TRUE(Set("useSRPBatcher", false));
    RenderPipelineSettings::SetKind(RenderPipelineKind::Universal);
    EXPECT_EQ(Read("useSRPBatcher"), OptionValue{true}) << "the write under another pipeline";
}

TEST_F(DeveloperOptionsTest, ToggleUIFlipsEachCanvasGroupOrItsObject) {
    GameObject* faded = GameObject::Create("Faded");
    faded->AddComponent<Canvas>();
    // An alpha of 0.25 shows that the toggle takes the complement: 1 - 0.25 = 0.75, and a second
    // press gives 1 - 0.75 = 0.25. Starting at 0 or 1 couldn't tell this from a plain on/off
    // switch.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.25f);
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Canvas>();

    ASSERT_TRUE(Press("ToggleUI"));
    EXPECT_FLOAT_EQ(faded->GetComponent<CanvasGroup>()->alpha(), 0.75f);
    EXPECT_FALSE(plain->activeSelf());
    // The plain canvas is inactive by now, so the option's search must include inactive objects;
    // one that looked at active canvases alone could hide this canvas but never bring it back.
    ASSERT_TRUE(Press("ToggleUI"));
    EXPECT_FLOAT_EQ(faded->GetComponent<CanvasGroup>()->alpha(), 0.25f);
    EXPECT_TRUE(plain->activeSelf()) << "a hidden canvas comes back";
}

TEST_F(DeveloperOptionsTest, LogReadOutsOfAudioAndRemoteConfiguration) {
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.5f);
    ASSERT_TRUE(Press("LogAudioVolume"));
    EXPECT_TRUE(log->Contains("Audio is paused -> true"));
    EXPECT_TRUE(log->Contains("Audio -> 0.5"));
    ASSERT_TRUE(Press("rateus_show"));
    EXPECT_TRUE(log->Contains("config: rateus_show 5"));
    EXPECT_TRUE(log->Contains("config: rateus_show 50"));

    // Neither the fixture nor this test sets any of these, so the numbers are what the
    // configuration gives by itself. Changing a default there means changing it here too.
    const std::vector<std::pair<const char*, int>> remote = {
        {"ads_banner_min_level", 0},      {"ads_int_min_level", 1},
        {"ads_int_cooldown_int", 60},     {"ads_rv_cooldown_inters", 60},
        {"ads_interopen_app_resume", 0},  {"ads_interopen_delay", 2},
        {"ads_interopen_cooldown", 90},   {"ads_interopen_cooldown_inters", 30},
    };
    for (const auto& [name, value] : remote) {
        EXPECT_EQ(Read(name), OptionValue{value}) << name;
    }
}

TEST_F(DeveloperOptionsTest, SnapFingerKillsTheFirstHalfOfTheLivingEnemyCombatUnits) {
    struct Case {
        int enemies;
        int killed;
    };
    // The number killed is half the living enemies rounded down: 5 / 2 = 2, 4 / 2 = 2, and 1 / 2 =
    // 0, so a lone enemy survives.
    for (const Case& c : {Case{5, 2}, Case{1, 0}, Case{4, 2}}) {
        SCOPED_TRACE(c.enemies);
        // The units of the previous case are still listed in the singleton model and would be
        // counted in this one.
        Get<IRuntimeUnitModel>()->AllUnits().clear();
        // Three units that must not count: a friend, a non-combat enemy and a dead enemy. They are
        // added ahead of the living enemies, so counting one would shift the result. With 4
        // enemies, counting the fallen one makes 5 / 2 = 2 places, the first is spent on it, and
        // enemy 1 survives instead of dying.
        const auto friendUnit = AddUnit(0, true);
        const auto scenery = AddUnit(1, false);
        const auto fallen = AddUnit(1, true);
        fallen->unitStatsVo.SetCurrentHealth(0);
        std::vector<std::shared_ptr<UnitVo>> enemies;
        for (int i = 0; i < c.enemies; ++i) {
            enemies.push_back(AddUnit(1, true, 50 + i));
        }
        ASSERT_TRUE(Press("SnapFinger"));
        for (int i = 0; i < c.enemies; ++i) {
            // Enemies die in the order they were added, so exactly the indexes below c.killed must
            // be dead.
            EXPECT_EQ(enemies[i]->unitStatsVo.isDead(), i < c.killed) << "enemy " << i;
        }
        EXPECT_EQ(friendUnit->unitStatsVo.currentHealth(), 100);
        EXPECT_EQ(scenery->unitStatsVo.currentHealth(), 100);
        EXPECT_EQ(fallen->unitStatsVo.currentHealth(), 0);
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            // The objects go back to the pool for the next case to reuse; clearing the model's
            // list alone wouldn't release them.
            pool.Return(unit->gameObjectRef.get());
        }
    }
}

TEST_F(DeveloperOptionsTest, TheLevelPageComesAndGoesWithItsCommands) {
    // Removes the page the fixture listed, so that a page seen later can only have come from the
    // register command.
    OptionsConsole::Reset();
    // Sharing the fixture's binder makes the commands resolve the same singleton model, which is
    // why IsListed can be asked about the fixture's pointer below.
    test::CommandTestContext context(sharedBinder);
    Signal<> levelStarts;
    Signal<> levelEnds;
    context.commandBinder->Bind(levelStarts).To<SROptionsModelRegisterCommand<SRLevelDebuggerModel>>();
    context.commandBinder->Bind(levelEnds).To<SROptionsUnRegisterModelCommand<SRLevelDebuggerModel>>();

    // With the console disabled the register command must list nothing, and the unregister command
    // must cope with a page that was never added.
    OptionsConsole::SetEnabled(false);
    levelStarts.Dispatch();
    levelEnds.Dispatch();
    EXPECT_TRUE(OptionsConsole::Pages().empty());

    OptionsConsole::SetEnabled(true);
    levelStarts.Dispatch();
    ASSERT_EQ(OptionsConsole::Pages().size(), 1u);
    EXPECT_TRUE(OptionsConsole::IsListed(*model));
    levelEnds.Dispatch();
    EXPECT_TRUE(OptionsConsole::Pages().empty());
}

// The wipe of the saved game, in a data folder that also holds a stranger's files.
class ClearAllPlayerSaveTest : public DeveloperOptionsTest {
protected:
    void SetUp() override {
        // The base fixture has to come first: it creates the data folder and the models that the
        // lines below fill.
        DeveloperOptionsTest::SetUp();
        if (!Debug::isDebugBuild()) {
            // The skip leaves SetUp at once and the test body isn't run, but TearDown still is, so
            // the base fixture's static state is reset in release builds too.
            GTEST_SKIP() << "the saved game is cleared only in debug builds";
        }
        // The names come from the cleaner's own list, so a file added to that list is covered here
        // without a change to the test.
        for (const std::string& name : PlayerSaveCleaner::OwnFileNames()) {
            Write(name);
        }
        Write("holiday.jpg");
        std::filesystem::create_directories(data() / "photos");
        Write("photos/me.jpg");
        prefs->SetInt("seen", 1);
        // Starts in a state other than Blocked, so finding Blocked afterwards proves that the wipe
        // set it.
        Get<IGameModel>()->Status()->SetValue(GameStatus::ON_IDLE);
    }
    std::filesystem::path data() const { return folder.path() / "data"; }
    void Write(const std::string& name) const { std::ofstream(data() / name) << "x"; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(data() / name); }
    bool AnyOwnFileLeft() const {
        // Stops at the first file still present; a single leftover is enough to call the wipe
        // incomplete.
        for (const std::string& name : PlayerSaveCleaner::OwnFileNames()) {
            if (Exists(name)) return true;
        }
        return false;
    }
};

TEST_F(ClearAllPlayerSaveTest, OnePressArmsASecondWithinFiveSecondsDeletesOnlyTheGamesFiles) {
    ASSERT_TRUE(Press("ClearAllPlayerSave"));
    // The first press only arms the option: the files stay and no quit is requested.
    EXPECT_FALSE(std::filesystem::is_empty(data()));
    EXPECT_TRUE(Exists("save.db"));
    EXPECT_FALSE(Application::isQuitRequested());

    Engine::StepFrames(120);  // 2 s
    ASSERT_TRUE(Press("ClearAllPlayerSave"));
    EXPECT_FALSE(AnyOwnFileLeft());
    EXPECT_TRUE(Exists("holiday.jpg"));
    EXPECT_TRUE(Exists("photos/me.jpg"));
    // Besides deleting files, the wipe blocks the game status, clears the preferences and asks the
    // application to quit, while both foreign files, one in a subfolder, survive.
    EXPECT_EQ(Get<IGameModel>()->Status()->Value(), GameStatus::Blocked);
    EXPECT_FALSE(prefs->HasKey("seen"));
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(ClearAllPlayerSaveTest, ALateSecondPressOnlyArmsAgain) {
    ASSERT_TRUE(Press("ClearAllPlayerSave"));
    // At 60 frames a second this is 360 frames or 6 s, past the five-second window, so the next
    // press counts as a first one again.
    Engine::StepFrames(6 * 60);
    ASSERT_TRUE(Press("ClearAllPlayerSave"));
    EXPECT_TRUE(Exists("save.db"));
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ClearAllPlayerSaveTest, ARefusedDataFolderDeletesNothing) {
    const std::filesystem::path before = std::filesystem::current_path();
    // With the working directory moved into the data folder, the path "." names the folder that
    // really holds the files. If the cleaner didn't refuse it, the wipe would find and delete
    // them.
    std::filesystem::current_path(data());
    Application::SetPersistentDataPath(".");
    ASSERT_TRUE(Press("ClearAllPlayerSave"));
    // One press never deletes anything, so only the second shows that it is the refusal that keeps
    // the files.
    ASSERT_TRUE(Press("ClearAllPlayerSave"));
    // The working directory belongs to the whole process, so it is put back for the checks and for
    // later tests.
    std::filesystem::current_path(before);
    EXPECT_TRUE(Exists("save.db"));
    EXPECT_TRUE(log->Contains(LogType::Error, "working directory"));
    EXPECT_FALSE(Application::isQuitRequested());

    EXPECT_NE(PlayerSaveCleaner::RefusalReason(""), "");
    EXPECT_NE(PlayerSaveCleaner::RefusalReason("/"), "");
    // The added slash checks that the home folder is recognised in a different spelling. HOME may
    // be unset or empty on some machines, and then there is nothing to test.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        EXPECT_NE(PlayerSaveCleaner::RefusalReason(std::string(home) + "/"), "");
    }
    EXPECT_EQ(PlayerSaveCleaner::RefusalReason(data()), "");
}

}  // namespace
}  // namespace sv
