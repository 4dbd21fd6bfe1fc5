/*
 * Dispatches InitializeCurrentLevel and checks how InitializeLevelCommand brings a level up: built
 * from configuration, restored from the store, restored after a change of app version, or rebuilt
 * after a failure. Tests of a restore play a level to fill the store, may put new models over it
 * with NewRun, and dispatch again; `heard`, the log, the analytics lines and the failure report
 * then tell which way was taken. The command's last outcome is static, so it is reset around each
 * test. The last fixture swaps the level scene with real scene commands and steps the engine, as
 * loading takes frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/scenes/LoadSceneCommand.h"
#include "game/core/scenes/UnloadSceneCommand.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/gameplay/level/LevelInitializationReport.h"
#include "game/gameplay/level/LoadLevelSceneCommand.h"
#include "game/gameplay/level/SetCurrentLevelToLoadLevelCommand.h"
#include "game/gameplay/level/UnloadLevelSceneCommand.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/gameplay/level/LevelRoadFixture.h"
#include "tests/support/MathExpect.h"

namespace sv::test {
namespace {

class LevelInitialisationTest : public LevelRoadTest {
protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        // The outcome is static and would otherwise still hold the result of an earlier test.
        InitializeLevelCommand::ResetOutcome();
        status().SetValue(GameStatus::ON_IDLE);
        // The three share a type, so one lambda serves them: it captures the address of its signal
        // and NameOf turns that into a name.
        for (auto* signal : {&levelSignals->OnLevelInitilized, &levelSignals->LevelStart,
                             &levelSignals->StartHandlers}) {
            signal->AddListener([this, signal] { heard.push_back(NameOf(*signal)); });
        }
        gameplaySignals->OnRankUpgraded.AddListener([this] { heard.push_back("OnRankUpgraded"); });
        BindInitialisation();
    }
    // The report is bound as a value, so the command writes into the very object that Failure()
    // reads. NewRun leaves both bindings alone, so they are made once per test.
    void BindInitialisation() {
        context->injectionBinder()->Bind<LevelInitializationReport>().ToValue(report);
        context->commandBinder->Bind(levelSignals->InitializeCurrentLevel)
            .To<InitializeLevelCommand>();
    }
    // Empty while nothing has been reported. A restore after a change of app version is reported
    // here too, although the level comes up.
    const std::optional<std::string>& Failure() const { return report->failure(); }
    // A later start of the app: new models over the same store.
    void NewRun() {
        // The models and the id source are dropped together and bound anew, so nothing they held
        // in memory carries over. The store is not replaced, which makes it the source of the
        // earlier progress.
        InjectionBinder& binder = *context->injectionBinder();
        binder.Unbind<IRuntimeUnitModel>();
        binder.Unbind<IRuntimeHqModel>();
        binder.Unbind<IRuntimeBuildingModel>();
        binder.Unbind<IPlayerModel>();
        binder.Unbind<IUnitStackModel>();
        binder.Unbind<IRuntimeLevelDataModel>();
        binder.Unbind<IBuildingUnlockHistoryModel>();
        binder.Unbind<IBossRewardedModel>();
        binder.Unbind<EntityIdSource>();
        BindSavedModels(binder);
    }
    int LinesWith(const std::string& text) const {
        int count = 0;
        for (const auto& line : log->Lines()) {
            // Adds 1 for a line that contains the text, however often it does.
            count += line.find(text) != std::string::npos;
        }
        return count;
    }
    // Undoes the set-up in reverse: this fixture's own state first, the base fixture last.
    void TearDown() override {
        InitializeLevelCommand::ResetOutcome();
        LevelRoadTest::TearDown();
    }

    // Tells signals apart by address. The last return is taken for anything else, so another
    // signal added to the loop in SetUp needs a branch of its own here.
    std::string NameOf(const Signal<>& signal) const {
        if (&signal == &levelSignals->OnLevelInitilized)
            return "OnLevelInitilized";
        if (&signal == &levelSignals->LevelStart)
            return "LevelStart";
        return "StartHandlers";
    }
    void Initialize() { levelSignals->InitializeCurrentLevel.Dispatch(); }
    // The level at `index` built and saved by this app version.
    void PlayLevel(int index) {
        // The index should exist in levelConfig, so tests add a level before they play index 1.
        player->SetCurrentLevelIndex(index);
        Initialize();
        ASSERT_TRUE(player->currentLevelHasSavedProgress());
        // Forgets the signals and log lines of this first run, so later checks see the next one
        // alone.
        heard.clear();
        log->Clear();
    }
    // A snapshot of the whole store in key order, so two moments can be compared with a single ==.
    // A key without text counts as empty.
    std::map<std::string, std::string> StoredValues() const {
        std::map<std::string, std::string> values;
        for (const std::string& key : store->Keys()) {
            values[key] = store->LoadText(key).value_or("");
        }
        return values;
    }
    std::vector<nlohmann::json> ErrorEvents() const {
        std::vector<nlohmann::json> events;
        for (const auto& line : AnalyticsLines()) {
            // An event counts as an error by either sign: an error_type field, or the event name
            // "error". The default covers a line that has no event name.
            if (line.contains("error_type") || line.value("event", "") == "error") {
                events.push_back(line);
            }
        }
        return events;
    }

    // The order in which a level that comes up is announced. OnRankUpgraded is last, which lets a
    // test cut it off to describe a start that broke in StartHandlers.
    const std::vector<std::string> kStartSignals = {"OnLevelInitilized", "LevelStart",
                                                    "StartHandlers", "OnRankUpgraded"};
    std::vector<std::string> heard;
    std::shared_ptr<LevelInitializationReport> report =
        std::make_shared<LevelInitializationReport>();
};

TEST_F(LevelInitialisationTest, FirstStartStoresTheVersionAndBuildsTheLevel) {
    status().SetValue(static_cast<GameStatus>(6));  // blocked idle
    Initialize();
    EXPECT_EQ(player->LastAppVersion(), Application::version());
    EXPECT_EQ(status().Value(), GameStatus::ON_IDLE) << "the Blocked bit cleared";
    EXPECT_EQ(hq->AllHqBuildings().size(), 3u);
    EXPECT_NE(units->GetPlayer(), nullptr);
    // The player and the two placements of the first section, one of them a wall.
    EXPECT_EQ(units->AllUnits().size(), 3u);
    EXPECT_EQ(levelData->runtimeLevelDataVo()->dropPlacements.size(), 1u);
    EXPECT_TRUE(player->currentLevelHasSavedProgress());
    EXPECT_EQ(analytics->clears, 1);
    EXPECT_EQ(heard, kStartSignals);
    EXPECT_FALSE(InitializeLevelCommand::lastOutcome().restored);
    EXPECT_EQ(Failure(), std::nullopt);
}

TEST_F(LevelInitialisationTest, SavedProgressIsRestoredNotRebuilt) {
    PlayLevel(0);
    // The id serves as proof that the player was loaded and not made again. NewRun has to come
    // before the second start, or the same player could simply still be in memory.
    const std::string playerId = units->GetPlayer()->id;
    NewRun();
    Initialize();
    EXPECT_TRUE(InitializeLevelCommand::lastOutcome().restored);
    ASSERT_NE(units->GetPlayer(), nullptr);
    EXPECT_EQ(units->GetPlayer()->id, playerId);
    EXPECT_EQ(hq->AllHqBuildings().size(), 3u);
    EXPECT_EQ(heard, kStartSignals);
}

// Saved progress alone is not enough for a restore: the level data must be there and must not
// count zero enemies. Either fault leads to a fresh build, which brings enemyUnitCount back to 1
// and logs "built again" once; PlayLevel clears the log for each pass.
TEST_F(LevelInitialisationTest, SavedProgressWithoutUsableLevelDataIsBuiltAgain) {
    for (const bool dataMissing : {true, false}) {
        PlayLevel(0);
        if (dataMissing) {
            levelData->Clear();
        } else {
            levelData->runtimeLevelDataVo()->enemyUnitCount = 0;  // would count as cleared
            levelData->Save();
        }
        Initialize();
        EXPECT_FALSE(InitializeLevelCommand::lastOutcome().restored) << dataMissing;
        EXPECT_EQ(levelData->runtimeLevelDataVo()->enemyUnitCount, 1) << dataMissing;
        EXPECT_EQ(LinesWith("built again"), 1) << dataMissing;
    }
}

TEST_F(LevelInitialisationTest, AnUpdatedAppRestoresALaterLevelAndPlacesItsBaseAgain) {
    // A second level is needed because the update gets its special treatment on a later level. At
    // index 0 it is an ordinary restore, as the next test shows.
    levelConfig->levels.push_back(Level(kLayout));
    PlayLevel(1);
    const std::string playerId = units->GetPlayer()->id;
    // The version before kept the rank area elsewhere in the base.
    HqBuildingOffsets offsets = hq->defaultHqBuildingsOffsetFromOrigin();
    // Had this old offset been used, the rank area would stand at 100 + 30 = 130. The expected 140
    // is the section start plus the 40 of the layout, so the offsets must be taken from the
    // configuration again.
    offsets.Set("RankArea", Vector3(10, 0, 30));
    store->Save(RuntimeHqModel::kOffsets, offsets);
    NewRun();
    // Changed and saved after NewRun, so that the restore finds section index 1 in the store.
    levelData->runtimeLevelDataVo()->currentSectionIndex = 1;
    levelData->Save();
    Application::SetVersion("2.0.0");

    Initialize();
    EXPECT_EQ(player->LastAppVersion(), "2.0.0");
    const auto events = ErrorEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].dump().find("Info"), std::string::npos) << events[0].dump();
    EXPECT_NE(events[0].dump().find(InitializeLevelCommand::kUpdatedText), std::string::npos);
    EXPECT_EQ(units->GetPlayer()->id, playerId) << "loaded, not rebuilt";
    ExpectNear(hq->GetBuildingByType(BuildingType::RANK_AREA)->cachedPosition.ToVector3(),
               Vector3(10, 0, 140));
    EXPECT_EQ(heard, kStartSignals);
    // The report names the update even though the level was restored and started.
    EXPECT_EQ(Failure(), std::string(InitializeLevelCommand::kUpdateLevel));
}

TEST_F(LevelInitialisationTest, AnUpdatedAppAtTheFirstLevelOrWithoutProgressGoesOnNormally) {
    // The first half has progress to restore but is at the first level; the second is at a later
    // level but has no progress. Neither may send an error event.
    PlayLevel(0);
    Application::SetVersion("2.0.0");
    Initialize();
    EXPECT_TRUE(InitializeLevelCommand::lastOutcome().restored);
    EXPECT_TRUE(ErrorEvents().empty());

    levelConfig->levels.push_back(Level(kLayout));
    player->SetCurrentLevelHasSavedProgress(false);
    player->SetCurrentLevelIndex(1);
    Application::SetVersion("3.0.0");
    Initialize();
    EXPECT_EQ(player->LastAppVersion(), "3.0.0");
    EXPECT_TRUE(ErrorEvents().empty());
}

TEST_F(LevelInitialisationTest, AFailedBuildIsReportedAndTheLevelRebuiltFromConfiguration) {
    for (int i = 0; i < 4; ++i) {
        levelConfig->levels.push_back(Level(kLayout));
    }
    // Index 3 is the level before the one played. Its required rank 3 is above the player's 2, so
    // the rebuild must raise the rank area to 3.
    levelConfig->levels[3].requiredRankToFinishLevel = 3;
    // The stored version equals the running one, so the start is not taken for an update and the
    // failure is handled on its own.
    player->SetLastAppVersion(Application::version());
    player->SetCurrentLevelIndex(4);
    player->SetPlayerRankIndex(2);
    player->PlayerCurrency()->SetCurrency(CurrencyType::DOG_TAG_GREY, 30);
    // The first lookup of the player's template fails and the next succeeds: the build breaks, the
    // recovery holds.
    entityData->missingPlayerLookups = 1;

    Initialize();
    const auto events = ErrorEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].dump().find("Critical"), std::string::npos) << events[0].dump();
    EXPECT_NE(events[0].dump().find(std::string(InitializeLevelCommand::kCriticalText) +
                                    "No unit template for the player"),
              std::string::npos);
    EXPECT_TRUE(player->PlayerCurrency()->currencies.empty()) << "run-time models cleared";
    ASSERT_NE(units->GetPlayer(), nullptr);
    EXPECT_EQ(hq->AllHqBuildings().size(), 3u) << "the base rebuilt once, not twice";
    EXPECT_EQ(hq->GetBuildingByType(BuildingType::RANK_AREA)->buildingStatsVo.buildingLevel, 3)
        << "the rank validated again";
    EXPECT_TRUE(player->currentLevelHasSavedProgress());
    // kStartSignals already ends with one OnRankUpgraded, so two are expected here, the second
    // from the rank validation.
    std::vector<std::string> validated = kStartSignals;
    validated.push_back("OnRankUpgraded");
    EXPECT_EQ(heard, validated) << "the start signals, then the rank validation's";
    ASSERT_TRUE(Failure());
    EXPECT_NE(Failure()->find("No unit template for the player"), std::string::npos);
}

// The build fails after the dispenser took the bought tokens (grey 10 and yellow 5 to start,
// 7 silver and 3 gold bought): the rebuilt dispenser takes them again, and a recovery that
// fails too leaves them bought, as the store still holds them.
class BoughtTokensTest : public LevelInitialisationTest,
                         public testing::WithParamInterface<int> {};

// The parameter is the number of template lookups that fail: 1 breaks the build, 2 the recovery as
// well.
TEST_P(BoughtTokensTest, BoughtTokensSurviveARebuild) {
    const bool recoveryFails = GetParam() == 2;
    levelConfig->levels[0].startingMoney = {{CurrencyType::DOG_TAG_GREY, 10},
                                            {CurrencyType::DOG_TAG_YELLOW, 5}};
    player->SetLastAppVersion(Application::version());
    iap->SetExtraSilverTokens(7);
    iap->SetExtraGoldTokens(3);
    entityData->missingPlayerLookups = GetParam();

    Initialize();
    ASSERT_TRUE(Failure());
    // Tokens are used up once the recovery holds. If it fails, the 7 and 3 must be back although
    // the build had already taken them.
    EXPECT_EQ(iap->GetExtraSilverTokens(), recoveryFails ? 7 : 0);
    EXPECT_EQ(iap->GetExtraGoldTokens(), recoveryFails ? 3 : 0);
    if (!recoveryFails) {
        const auto dispenser = hq->GetBuildingByType(BuildingType::DISPENSER);
        ASSERT_NE(dispenser, nullptr);
        // 10 to start + 7 silver = 17, and 5 + 3 gold = 8. Tokens lost in the failed build would
        // leave 10 and 5.
        EXPECT_EQ(dispenser->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY), 17);
        EXPECT_EQ(dispenser->currencyVo.GetCurrency(CurrencyType::DOG_TAG_YELLOW), 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Recovery, BoughtTokensTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "Holds" : "FailsToo";
                         });

TEST_F(LevelInitialisationTest, AFailureOnceTheLevelRunsIsReportedNotRecovered) {
    player->SetLastAppVersion(Application::version());
    // One throw and no more: if the start signals were sent a second time, they would go through
    // and show up twice in `heard`.
    int throws = 1;
    levelSignals->StartHandlers.AddListener([&throws] {
        if (throws-- > 0) {
            throw std::runtime_error("a handler failed to start");
        }
    });
    Initialize();
    // The first three names. SetUp's listener was added earlier and notes StartHandlers before the
    // throwing one runs, while OnRankUpgraded is not reached.
    const std::vector<std::string> sent(kStartSignals.begin(), kStartSignals.end() - 1);
    EXPECT_EQ(heard, sent) << "no start signal twice, none after the failure";
    EXPECT_EQ(hq->AllHqBuildings().size(), 3u) << "the running level is not rebuilt";
    const auto events = ErrorEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].dump().find("Critical"), std::string::npos);
    EXPECT_NE(events[0].dump().find("a handler failed to start"), std::string::npos);
    EXPECT_EQ(Failure(), "a handler failed to start");
}

TEST_F(LevelInitialisationTest, AFailedRecoveryLeavesTheStoreAsItWasAndTheGameBlocked) {
    PlayLevel(0);
    player->SetLastAppVersion(Application::version());
    store->written.clear();
    const std::map<std::string, std::string> before = StoredValues();
    NewRun();
    // The saved level data is gone, so the level is built again; the player's template is
    // missing for the build and for its recovery.
    store->DeleteKey("runtime_level_data");
    // Taken after the key is deleted, since this is the state the failed start must leave behind.
    const auto savedWithoutLevelData = StoredValues();
    entityData->missingPlayerLookups = 2;

    EXPECT_NO_THROW(Initialize());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(StoredValues(), savedWithoutLevelData) << "nothing saved changed";
    // Exactly one key fewer shows that the deletion hit a real key; a wrong name would leave the
    // sizes equal.
    EXPECT_EQ(before.size(), savedWithoutLevelData.size() + 1);
    // Tests the Blocked bits alone, since the status may hold others beside them.
    EXPECT_NE(Enum<GameStatus>::ToNumber(status().Value()) &
                  Enum<GameStatus>::ToNumber(GameStatus::Blocked),
              0)
        << "no save point until the player starts again";
    const auto events = ErrorEvents();
    // The failed build and the failed recovery each send an event, in that order, so index 1 is
    // the recovery's.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[1].dump().find(std::string(InitializeLevelCommand::kRecoveryFailedText) +
                                    "No unit template for the player"),
              std::string::npos)
        << events[1].dump();
    ASSERT_TRUE(Failure());
    EXPECT_NE(Failure()->find("No unit template for the player"), std::string::npos);
}

TEST_F(LevelInitialisationTest, TheBossLevelOrTheCampaignLevelIsPicked) {
    // Both indices are set, so it is the boss flag that decides. With it off, 5 is taken; with it
    // on, 3 goes to the boss index and the campaign index stays at 5.
    player->SetLoadLevelIndex(5);
    player->SetLoadLevelIndexBoss(2);
    Run<SetCurrentLevelToLoadLevelCommand>();
    EXPECT_EQ(player->currentLevelIndex(), 5);
    PlayerPrefHelper::SetIsBossLevelActive(*prefs, true);
    player->SetLoadLevelIndexBoss(3);
    Run<SetCurrentLevelToLoadLevelCommand>();
    EXPECT_EQ(player->currentLevelIndexBoss(), 3);
    EXPECT_EQ(player->currentLevelIndex(), 5);
}

// The level scene swapped through the game context's real scene commands.
class LevelInitialisationSceneTest : public LevelInitialisationTest {
protected:
    void SetUp() override {
        LevelInitialisationTest::SetUp();
        context->commandBinder->Bind(gameSignals->UnloadScene).To<UnloadSceneCommand>();
        context->commandBinder->Bind(gameSignals->LoadScene).To<LoadSceneCommand>();
        // LevelFail serves as the trigger. In sequence, a command starts when the one before it is
        // done, so MarkCommand's line shows that the load has completed.
        context->commandBinder->Bind(levelSignals->LevelFail)
            .To<UnloadLevelSceneCommand>()
            .To<LoadLevelSceneCommand>()
            .To<MarkCommand>()
            .InSequence();
        // Bound as a value, so MarkCommand adds to the same list as the listeners below.
        context->injectionBinder()->Bind<Steps>().ToValue(steps);
        gameSignals->OnSceneUnloaded.AddListener(
            [this](const std::string& name) { steps->lines.push_back("unloaded " + name); });
        screenSignals->CloseSplashLayer.AddListener(
            [this] { steps->lines.push_back("splash closed"); });
    }
    void TearDown() override {
        // The registration is static and outlives the fixture, and the test of a failing load
        // depends on Level_1 being unknown.
        SceneManager::UnregisterScene("Level_1");
        LevelInitialisationTest::TearDown();
    }

    // A type of its own, so that the list can be bound and injected.
    struct Steps {
        std::vector<std::string> lines;
    };
    class MarkCommand : public MVCCommand<> {
    public:
        Inject<Steps> steps{this};
        void Execute() override { steps->lines.push_back("next step"); }
    };

    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
};

TEST_F(LevelInitialisationSceneTest, UnloadingAMissingSceneAnswersAtOnceTheLoadWaitsForTheScene) {
    // Makes the scene loadable with an empty builder, as nothing inside it is looked at.
    SceneManager::RegisterScene("Level_1", [](Scene) {});
    levelSignals->LevelFail.Dispatch();
    // Checked before a frame is stepped: the unload had no scene to wait for and answered within
    // the dispatch, while the load is still open.
    EXPECT_EQ(steps->lines, (std::vector<std::string>{"unloaded Level_1"}));
    // Ends as soon as the third line is there; the bound of ten frames keeps a stuck load from
    // looping forever.
    for (int frame = 0; frame < 10 && steps->lines.size() < 3; ++frame) {
        Engine::Step(kFrame);
    }
    EXPECT_EQ(steps->lines,
              (std::vector<std::string>{"unloaded Level_1", "splash closed", "next step"}));
    EXPECT_TRUE(SceneManager::GetSceneByName("Level_1").IsValid());
}

TEST_F(LevelInitialisationSceneTest, ALevelSceneThatFailsToLoadStopsTheChainWithAnErrorEvent) {
    // Level_1 is not registered here, so the load fails. All ten frames are stepped, because lines
    // that must stay away can't be waited for.
    levelSignals->LevelFail.Dispatch();
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Step(kFrame);
    }
    EXPECT_EQ(steps->lines, (std::vector<std::string>{"unloaded Level_1"}))
        << "nothing built on it";
    // Other error events may be among them; one that holds the failure text followed by the scene
    // name is enough.
    bool reported = false;
    for (const auto& event : ErrorEvents()) {
        reported |= event.dump().find(std::string(LoadLevelSceneCommand::kFailureText) +
                                      "Level_1") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace sv::test
