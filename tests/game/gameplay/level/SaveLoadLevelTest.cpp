/*
 * Runs the level's save, load and clear commands against bound models and compares what the models
 * hold with what reached the store. The first tests use the fixture's store, which records the
 * keys written and can be told to fail on one of them. They build the headquarters and the player
 * from configuration first, because they then read or change the player unit. The last test
 * rebinds the models over an SQLite database, lets a forked child die in the middle of a save, and
 * reopens the same folder to see what survived.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "game/data/models/PlayerPrefHelper.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/level/ClearRunTimeDataModelsCommand.h"
#include "game/gameplay/level/GeneratePlayerFromConfig.h"
#include "game/gameplay/level/LoadGameCommand.h"
#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"
#include "game/gameplay/level/SaveGameCommand.h"
#include "platform/store/IClock.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/gameplay/level/LevelRoadFixture.h"

namespace sv::test {
namespace {

using SaveLoadLevelTest = LevelRoadTest;

// The keys of one effective save point, in the order they are written.
const std::vector<std::string> kSavePointKeys = {
    "currentLevelHasSavedProgress",
    "runtime_unit_model",
    "defaultHqBuildingsOffsetFromOrigin",
    "runtime_hq_model",
    "runtime_building_model",
    "player_currency",
    "lastMountHealth",
    "unit_stack_model",
    "runtime_level_data",
    "runtime_level_data_ground_tags",
    "analytics_model",
    "unlock_history_model",
    "iap_model",
    "boss_timer",
};

// A mount that only carries its kind and its unit.
class StandingMount : public BaseMount {
public:
    // Empty bodies are enough here: the test assigns the soldier's currentMount itself, so
    // attaching and moving play no part, and hasDriver simply reports a rider.
    void Move(const Vector3&) override {}
    bool hasDriver() const override { return true; }
    void AttachDriver(PlayerSoldier&) override {}
    void DetachCurrentDriver() override {}
};

// A stack entry so that the stack model has something to write.
void StackThePlayer(IUnitStackModel& stacks, IRuntimeUnitModel& units) {
    // Needs a generated player, so GeneratePlayerFromConfig has to run first. The id "stack" is
    // the one the load test looks up again.
    stacks.AddUnitStack(units.GetPlayer(), "stack");
}

TEST_F(SaveLoadLevelTest, OnlyThePlainIdleStatusSavesAllTenModelsInOrder) {
    Run<LoadHeadQuartersFromConfig>();
    Run<GeneratePlayerFromConfig>();
    StackThePlayer(*stacks, *units);
    for (const GameStatus blocked :
         {GameStatus::None, static_cast<GameStatus>(6), GameStatus::ON_COMBAT}) {
        store->written.clear();
        status().SetValue(blocked);
        Run<SaveGameCommand>();
        EXPECT_TRUE(store->written.empty()) << Enum<GameStatus>::ToString(blocked);
        EXPECT_FALSE(player->currentLevelHasSavedProgress());
    }
    // Three blocked statuses give three attempt lines and nothing else. Comparing the whole list
    // also shows that no "Save Game" line slipped in.
    EXPECT_EQ(log->Lines(LogType::Log), (std::vector<std::string>(3, "Try To Save Game")));

    store->DeleteKey(RuntimeHqModel::kOffsets);
    // Cleared after the offsets key is deleted and just before the save, so the comparison below
    // sees the writes of this one save.
    store->written.clear();
    status().SetValue(GameStatus::ON_IDLE);
    Run<SaveGameCommand>();
    // Vector equality checks order and count as well as names, so a key that is missing, repeated
    // or moved fails. The ten models write fourteen keys, because some write more than one.
    EXPECT_EQ(store->written, kSavePointKeys);
    EXPECT_TRUE(player->currentLevelHasSavedProgress());
    EXPECT_EQ(log->Lines(LogType::Log).back(), "Save Game");
}

TEST_F(SaveLoadLevelTest, AFailedWriteRollsTheWholeSavePointBack) {
    Run<LoadHeadQuartersFromConfig>();
    Run<GeneratePlayerFromConfig>();
    Run<SaveGameCommand>();
    const auto before = store->LoadText(RuntimeUnitModel::kKey);
    player->SetCurrentLevelHasSavedProgress(false);
    // Makes the unit text of the second save differ from `before`. Without a change, the
    // comparison below would hold even if nothing had been rolled back.
    units->GetPlayer()->unitStatsVo.unitLevel = 9;

    // The level data comes after the unit model in the save order, so the units with level 9 have
    // already been written when this failure strikes. Only undoing that earlier write can bring
    // the old text back.
    store->failOn = RuntimeLevelDataModel::kLevelData;
    Run<SaveGameCommand>();
    EXPECT_FALSE(player->currentLevelHasSavedProgress()) << "the flag went back with the rest";
    EXPECT_EQ(store->LoadText(RuntimeUnitModel::kKey), before);
    // Stops the test here if there is no error line, since back() on an empty vector is undefined.
    ASSERT_FALSE(log->Lines(LogType::Error).empty());
    EXPECT_EQ(log->Lines(LogType::Error).back(),
              "Save Game failed: the save point was rolled back");
}

TEST_F(SaveLoadLevelTest, TheMechsHealthIsKeptOtherMountsLeaveIt) {
    Run<LoadHeadQuartersFromConfig>();
    Run<GeneratePlayerFromConfig>();
    GameObject* soldierObject = GameObject::Create("Player");
    auto* soldier = soldierObject->AddComponent<PlayerSoldier>();
    // Links the player's record to a scene object with a PlayerSoldier, whose currentMount is set
    // below. That is the path from the saved unit to the mount it rides.
    units->GetPlayer()->gameObjectRef = Ref<GameObject>(soldierObject);
    auto* mount = GameObject::Create("Mount")->AddComponent<StandingMount>();
    mount->SetVo(std::make_shared<UnitVo>());
    mount->unitVo()->unitStatsVo.SetCurrentHealth(37);
    soldier->currentMount = Ref<BaseMount>(mount);

    // The mount has 37 health in each pass, so the kind alone decides the result: HORSE and
    // MINI_GUN leave the value at -1, and MECH then stores 37.
    for (const MountType type : {MountType::HORSE, MountType::MINI_GUN}) {
        mount->mountType = type;
        Run<SaveGameCommand>();
        EXPECT_EQ(player->lastMountHealth(), -1) << Enum<MountType>::ToString(type);
    }
    mount->mountType = MountType::MECH;
    Run<SaveGameCommand>();
    EXPECT_EQ(player->lastMountHealth(), 37);
    // The fallback 0 differs from both 37 and -1, so a key that was never written cannot pass for
    // a saved health.
    EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kLastMountHealth, 0), 37);
}

TEST_F(SaveLoadLevelTest, LoadHealsThePlayerOffBossLevelsAndDropsStackEntriesWithoutUnit) {
    Run<LoadHeadQuartersFromConfig>();
    Run<GeneratePlayerFromConfig>();
    auto friendUnit = std::make_shared<UnitVo>();
    friendUnit->id = "friend";
    friendUnit->unitStatsVo.SetCurrentHealth(1);
    units->AddUnit(friendUnit);
    StackThePlayer(*stacks, *units);
    stacks->AddUnitStack(friendUnit, "stack");
    units->GetPlayer()->unitStatsVo.SetCurrentHealth(40);
    Run<SaveGameCommand>();
    // Removing the friend and saving just the unit model makes the two records disagree: the
    // stored stack names two units, while the stored units no longer include the friend.
    units->RemoveUnit(friendUnit);
    units->Save();  // gone from the units, still in the saved stack

    // Both passes load a player saved with 40 health. The boss level keeps 40, the normal one
    // raises it to 100.
    for (const auto& [boss, health] : {std::pair{true, 40}, std::pair{false, 100}}) {
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, boss);
        Run<LoadGameCommand>();
        ASSERT_NE(units->GetPlayer(), nullptr);
        EXPECT_EQ(units->GetPlayer()->unitStatsVo.currentHealth(), health) << boss;
        const auto* stack = stacks->GetAllUnitsIn("stack");
        ASSERT_NE(stack, nullptr);
        // Two units were stacked before the save. One is left, and the id check below shows that
        // it is the player and not the friend.
        ASSERT_EQ(stack->size(), 1u);
        EXPECT_EQ(stack->front()->id, units->GetPlayer()->id);
    }
    // One load for each of the two passes above.
    EXPECT_EQ(analytics->loads, 2);
    EXPECT_EQ(iap->loads, 2);
}

TEST_F(SaveLoadLevelTest, ClearingTheRunDataEmptiesTheWalletAndKeepsTheBase) {
    Run<LoadHeadQuartersFromConfig>();
    Run<GeneratePlayerFromConfig>();
    player->PlayerCurrency()->SetCurrency(CurrencyType::DOG_TAG_GREY, 12);
    player->SetLastMountHealth(37);
    levelData->runtimeLevelDataVo()->killedEnemyUnitCount = 3;
    Run<SaveGameCommand>();

    Run<ClearRunTimeDataModelsCommand>();
    EXPECT_TRUE(player->PlayerCurrency()->currencies.empty()) << "no lines, not zero lines";
    EXPECT_EQ(player->lastMountHealth(), -1);
    EXPECT_TRUE(units->AllUnits().empty());
    EXPECT_FALSE(units->HasSavedProgress());
    EXPECT_EQ(levelData->runtimeLevelDataVo()->killedEnemyUnitCount, 0);
    EXPECT_FALSE(levelData->HasSavedProgress());
    // The headquarters survive the clear both in memory and as saved progress, unlike the units
    // and the level data checked above.
    EXPECT_EQ(hq->AllHqBuildings().size(), 3u);
    EXPECT_TRUE(hq->HasSavedProgress());
    EXPECT_EQ(analytics->clears, 0);

    // A game started again before the next level reads the player back from the store: the
    // next level starts with an empty wallet whether or not the game was closed in between.
    player->Load();
    EXPECT_TRUE(player->PlayerCurrency()->currencies.empty()) << "the won level's 12 tags came back";
    EXPECT_EQ(player->lastMountHealth(), -1);
}

// A save point over the device database, in a child process that is killed in the middle of
// it: a second open of the database finds the earlier save point whole.
class KilledSavePointTest : public LevelRoadTest {
protected:
    // Binds the models over a database store of `path` instead of the memory one.
    void OpenDatabase(const std::filesystem::path& folder) {
        database = SqliteDatabase::Open(folder, clock);
        auto sqlite = std::make_shared<SqliteSaveStore>(database);
        iap = std::make_shared<FakeIAPModel>(sqlite, "iap_model");
        analytics = std::make_shared<FakeAnalyticsModel>(sqlite, "analytics_model");
        // Drops the former context before a new one is built, so the models fetched below are new
        // instances and carry nothing over in memory.
        context.reset();
        context = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        BindAll(*context->injectionBinder());
        // BindAll has already bound a store, so that binding is replaced. This must come before
        // the GetInstance calls, so that the models are resolved with the database store in place.
        context->injectionBinder()->Unbind<ISaveStore>();
        context->injectionBinder()->Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(sqlite));
        units = context->injectionBinder()->GetInstance<IRuntimeUnitModel>();
        hq = context->injectionBinder()->GetInstance<IRuntimeHqModel>();
        player = context->injectionBinder()->GetInstance<IPlayerModel>();
        sqliteStore = sqlite;
    }

    SystemClock clock;
    std::shared_ptr<SqliteDatabase> database;
    std::shared_ptr<ISaveStore> sqliteStore;
};

// The purchase model, ninth of ten, kills its own process as it saves.
class KillingIAPModel : public FakeIAPModel {
public:
    using FakeIAPModel::FakeIAPModel;
    // SIGKILL cannot be caught, so no destructor or rollback code runs in the child. Whatever was
    // not committed is left for SQLite to discard at the next open.
    void Save() override { ::kill(::getpid(), SIGKILL); }
};

TEST_F(KilledSavePointTest, SaveLoadLevelKilledMidSavePointLeavesThePreviousGenerationWhole) {
    const std::filesystem::path device = folder.path() / "device";
    // In a child on its own connection: `change` the restored level, then a save point that
    // dies at its ninth model.
    const auto killMidSave = [&](const std::function<void()>& change) {
        const pid_t child = ::fork();
        // A failed ASSERT inside this lambda returns from the lambda only; the test body carries
        // on after the call.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An SQLite connection must not be carried across a fork, so the child opens its own.
            OpenDatabase(device);
            context->injectionBinder()->Unbind<IIAPModel>();
            context->injectionBinder()->Bind<IIAPModel>().ToValue(
                std::shared_ptr<IIAPModel>(std::make_shared<KillingIAPModel>(sqliteStore, "iap")));
            change();
            Run<SaveGameCommand>();
            ::_exit(3);  // not reached
        }
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        // Proves that the child died inside the save. Had the save returned, or been refused, the
        // child would have left with exit code 3 and WIFSIGNALED would be false.
        ASSERT_TRUE(WIFSIGNALED(childStatus) && WTERMSIG(childStatus) == SIGKILL);
        // The parent reopens the folder with new models, so later checks read what is on disk and
        // not what it held before the fork.
        OpenDatabase(device);
    };
    const auto build = [&] {
        Run<LoadHeadQuartersFromConfig>();
        Run<GeneratePlayerFromConfig>();
    };

    OpenDatabase(device);
    // The first kill happens with no earlier save point to fall back on, so neither the flag nor
    // the unit record may exist afterwards.
    killMidSave(build);
    EXPECT_FALSE(player->currentLevelHasSavedProgress()) << "no first save point, no flag";
    EXPECT_FALSE(sqliteStore->HasKey(RuntimeUnitModel::kKey));

    build();
    units->GetPlayer()->unitStatsVo.unitLevel = 1;
    // Runs in the parent, whose purchase model does not kill, so this save completes and becomes
    // the generation that must survive.
    Run<SaveGameCommand>();
    const auto firstUnits = sqliteStore->LoadText(RuntimeUnitModel::kKey);
    killMidSave([&] {
        Run<LoadGameCommand>();
        units->GetPlayer()->unitStatsVo.unitLevel = 2;
        // Changes a second model besides the units, so that a save point kept in part would show
        // up in either one.
        hq->AllHqBuildings().front()->buildingStatsVo.buildingLevel = 5;
    });
    EXPECT_TRUE(player->currentLevelHasSavedProgress());
    EXPECT_EQ(sqliteStore->LoadText(RuntimeUnitModel::kKey), firstUnits);
    // The reopened models have to be filled from the store first. They then show unit level 1 and
    // building level 0, not the child's 2 and 5.
    Run<LoadGameCommand>();
    EXPECT_EQ(units->GetPlayer()->unitStatsVo.unitLevel, 1);
    EXPECT_EQ(hq->AllHqBuildings().front()->buildingStatsVo.buildingLevel, 0);
}

}  // namespace
}  // namespace sv::test
