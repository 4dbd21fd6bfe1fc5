#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/MVCCommandBinder.h"
#include "game/data/ext/BuildingVoExt.h"
#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/mounts/MechMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "game/gameplay/level/LevelStartCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/IRandom.h"
#include "platform/store/Serializer.h"
#include "platform/engine/Resources.h"
#include "tests/game/gameplay/LevelHarness.h"
#include "tests/support/MathExpect.h"

namespace sv::test {
namespace {

bool IsPlainIdle(const std::shared_ptr<IGameModel>& game) {
    return game->Status()->Value() == GameStatus::ON_IDLE;
}

// The ten saved models of a level, as the store holds them.
std::map<std::string, std::string> LevelRecords(const ISaveStore& store) {
    std::map<std::string, std::string> records;
    for (const std::string& key : store.Keys()) {
        if (key.rfind("runtime_", 0) == 0 || key == "unit_stack_model" ||
            key == "unlock_history_model" || key == "player_currency") {
            records[key] = store.LoadText(key).value_or("");
        }
    }
    return records;
}

// The records with the player's soldier's height taken out: he is spawned a little above the
// ground and the joystick's stream settles him on it as soon as he may move.
std::map<std::string, std::string> WithoutPlayerHeight(std::map<std::string, std::string> records) {
    nlohmann::json units = nlohmann::json::parse(records["runtime_unit_model"], nullptr, false);
    if (units.is_array()) {
        for (auto& unit : units) {
            if (unit.value("/unitStatsVo/isControlledByPlayer"_json_pointer, false)) {
                unit["cachedPosition"]["y"] = 0.0;
            }
        }
        records["runtime_unit_model"] = units.dump();
    }
    return records;
}

// The levels of the shipped configuration.
int ShippedLevelCount() {
    std::ifstream file(Resources::assetsRoot() / "Data/Config/CD_LevelConfigData.json");
    const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
    return config.contains("levels") ? static_cast<int>(config["levels"].size()) : 0;
}

// A new unit of the level from the shipped template of `key`, spawned by the unit manager.
std::shared_ptr<UnitVo> AddUnitFrom(const std::shared_ptr<IEntityDataModel>& entities,
                                    const std::shared_ptr<IRuntimeUnitModel>& units,
                                    IRandom& random, PoolKey key) {
    auto unit = EntityVoExt::CloneNewInstance(
        std::dynamic_pointer_cast<UnitVo>(entities->GetDataFor(key)), random);
    if (unit) {
        units->AddUnit(unit);
    }
    return unit;
}

Vector3 ScenePosition(const BaseGameEntityVo& vo) {
    return vo.gameObjectRef ? vo.gameObjectRef->transform()->position() : Vector3();
}

using InitializeLevelShippedTest = LevelHarness;

TEST_F(InitializeLevelShippedTest, AFreshFirstLevelIsBuiltFromTheShippedPackAndStartsIdle) {
    onBoot = [](MVCContext& app) {
        const auto iap = app.injectionBinder()->GetInstance<IIAPModel>();
        iap->SetExtraTagPurchased(true);
        iap->SetExtraSilverTokens(5);
        iap->SetExtraGoldTokens(5);
    };
    ASSERT_TRUE(StartLevel());
    const auto& outcome = InitializeLevelCommand::lastOutcome();
    EXPECT_EQ(outcome.levelIndex, 0);
    EXPECT_FALSE(outcome.restored);
    EXPECT_FALSE(Get<LevelInitializationReport>()->failure());

    const auto hq = Get<IRuntimeHqModel>();
    const auto prices = Get<IHqPriceConfigModel>();
    const auto unlockConfig = Get<IHqUnlockConfigModel>();
    const auto unlocks = Get<IBuildingUnlockHistoryModel>();
    const auto& buildings = hq->AllHqBuildings();
    ASSERT_EQ(buildings.size(), hq->GetConfig().size());
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const HqBuildingVo& building = *buildings[i];
        SCOPED_TRACE(building.name);
        EXPECT_EQ(building.name, hq->GetConfig()[i].placementName);
        EXPECT_EQ(building.orderInHq, static_cast<int>(i) + 2);
        std::vector<std::vector<CurrencyItemVo>> lists;
        if (prices->GetAllPriceFor(building.buildingType, lists)) {
            EXPECT_EQ(building.buildingStatsVo.buildingMaxLevel, static_cast<int>(lists.size()));
        }
        EXPECT_EQ(unlocks->HasUnlockedBuilding(building.name),
                  BuildingVoExt::ShouldBeUnlocked(
                      building, unlockConfig->GetRequirements(building.name), 0));
    }
    const auto dispenser = hq->GetBuildingByType(BuildingType::DISPENSER);
    ASSERT_NE(dispenser, nullptr);
    EXPECT_EQ(dispenser->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY), 125);
    EXPECT_EQ(dispenser->currencyVo.GetCurrency(CurrencyType::DOG_TAG_YELLOW), 5);

    const auto data = Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    // Per section: two riflemen and the flag.
    EXPECT_EQ(data->enemyCountPerSection, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(data->enemyUnitCount, 2);
    const auto units = Get<IRuntimeUnitModel>();
    const auto player = units->GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(units->AllUnits().size(), 4u);
    ExpectNear(player->cachedPosition.ToVector3(),
               hq->GetBuildingByType(BuildingType::RANK_AREA)->cachedPosition.ToVector3() +
                   Vector3(0, 0.1f, -6));

    EXPECT_TRUE(IsPlainIdle(Get<IGameModel>()));
    std::vector<std::string> hud;
    for (const std::string& key : openedScreens) {
        if (std::find(LevelStartCommand::kHudScreens.begin(), LevelStartCommand::kHudScreens.end(),
                      key) != LevelStartCommand::kHudScreens.end()) {
            hud.push_back(key);
        }
    }
    EXPECT_EQ(hud, std::vector<std::string>(LevelStartCommand::kHudScreens.begin(),
                                            LevelStartCommand::kHudScreens.end()));
    EXPECT_FALSE(Get<IPlayerModel>()->currentLevelHasSavedProgress())
        << "a fresh level saves from its first idle save point on";
}

// Each level as a player who has just reached it starts it: built from configuration, idle,
// and not one error or exception line on the way.
TEST_F(InitializeLevelShippedTest, EveryShippedLevelBuildsWithoutAnErrorLine) {
    const int levels = ShippedLevelCount();
    ASSERT_GT(levels, 1);
    for (int index = 0; index < levels; ++index) {
        SCOPED_TRACE(index);
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        log->Clear();
        ASSERT_TRUE(index == 0 ? StartLevel() : Restart());
        EXPECT_EQ(InitializeLevelCommand::lastOutcome().levelIndex, index);
        EXPECT_FALSE(Get<LevelInitializationReport>()->failure());
        EXPECT_GT(Get<IRuntimeUnitModel>()->AllUnits().size(), 1u);
        EXPECT_TRUE(IsPlainIdle(Get<IGameModel>()));
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    }
}

using SaveGameFreshProcessTest = LevelHarness;

// Every record of a list model as its saved text, by id.
template <class List>
std::map<std::string, std::string> RecordsById(const List& list) {
    std::map<std::string, std::string> records;
    for (const auto& vo : list) {
        records[vo->id] = Serializer::ToText(*vo);
    }
    return records;
}

TEST_F(SaveGameFreshProcessTest, ALevelMidSectionComesBackInANewProcessFieldByField) {
    ASSERT_TRUE(StartLevel());
    // Play leaves tags on the ground, a building partly paid, a soldier in a stack, a crate
    // and one enemy down: the units and the crate are spawned by their managers.
    const auto hq = Get<IRuntimeHqModel>();
    const auto tent = hq->GetBuildingByType(BuildingType::TENT);
    const auto stacking = hq->GetBuildingByType(BuildingType::SOLIDER_STACK);
    ASSERT_NE(tent, nullptr);
    ASSERT_NE(stacking, nullptr);
    tent->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 3);
    Get<IRuntimeLevelDataModel>()->groundedDogTags()->AddGroundedTag(
        {4, 0, 7}, Quaternion::identity(), CurrencyType::DOG_TAG_YELLOW, 77);
    const auto units = Get<IRuntimeUnitModel>();
    const auto soldier =
        AddUnitFrom(Get<IEntityDataModel>(), units, *Get<IRandom>(), PoolKey::Solider_Rifle_F);
    ASSERT_NE(soldier, nullptr);
    Get<IUnitStackModel>()->AddUnitStack(soldier, stacking->id);
    // He stands where his stack puts him, as the level start stands every stacked soldier.
    ASSERT_TRUE(stacking->gameObjectRef);
    const auto* stand = stacking->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>();
    ASSERT_NE(stand, nullptr);
    soldier->cachedPosition =
        stand->GetStandPointFor(Get<IUnitStackModel>()->FindUnitPositionInStack(*soldier));
    soldier->cachedRotation = Quaternion::identity();  // facing +z, as a stacked soldier stands
    soldier->ApplyCachedTransformFromVo();
    auto crate = std::make_shared<DropBoxBuildingVo>();
    crate->id = "8d1f0c58-3c8e-4a5b-9f51-2f6de0b3a002";
    crate->poolKey = PoolKey::Building_DropBox_1;
    crate->buildingType = BuildingType::DROP_BOX;
    crate->cachedPosition = {12, 0, 3};
    crate->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 6);  // an emptied crate would go
    Get<IRuntimeBuildingModel>()->AddBuilding(crate);
    const auto enemy = std::find_if(units->AllUnits().begin(), units->AllUnits().end(),
                                    [](const auto& unit) { return unit->team != 0; });
    ASSERT_NE(enemy, units->AllUnits().end());
    units->RemoveUnit(std::shared_ptr<UnitVo>(*enemy));
    Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo()->killedEnemyUnitCount = 1;
    Get<IPlayerModel>()->PlayerCurrency()->SetCurrency(CurrencyType::DOG_TAG_GREY, 9);
    Step();
    ASSERT_TRUE(soldier->gameObjectRef);
    ASSERT_TRUE(crate->gameObjectRef) << "the building manager spawned the crate";
    const auto unitsBefore = RecordsById(units->AllUnits());
    const auto hqBefore = RecordsById(hq->AllHqBuildings());
    const auto buildingsBefore = RecordsById(Get<IRuntimeBuildingModel>()->AllBuildings());

    ASSERT_TRUE(Restart());  // the focus loss saved it
    EXPECT_TRUE(InitializeLevelCommand::lastOutcome().restored);
    auto saved = LevelRecords(*store);
    EXPECT_EQ(RecordsById(Get<IRuntimeUnitModel>()->AllUnits()), unitsBefore);
    EXPECT_EQ(RecordsById(Get<IRuntimeHqModel>()->AllHqBuildings()), hqBefore);
    EXPECT_EQ(RecordsById(Get<IRuntimeBuildingModel>()->AllBuildings()), buildingsBefore);
    const auto stack = Get<IUnitStackModel>()->GetAllUnitsIn(stacking->id);
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->size(), 1u);
    EXPECT_EQ(stack->front()->id, soldier->id);
    EXPECT_EQ(Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo()->killedEnemyUnitCount, 1);
    EXPECT_EQ(Get<IPlayerModel>()->PlayerCurrency()->GetCurrency(CurrencyType::DOG_TAG_GREY), 9);
    const auto tags = Get<IRuntimeLevelDataModel>()->groundedDogTags()->GetAllGroundedDogTags();
    ASSERT_TRUE(tags);
    ASSERT_EQ(tags->size(), 1u);
    // The new process spawned every restored unit and building where its record puts it.
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        SCOPED_TRACE(unit->id);
        ASSERT_TRUE(unit->gameObjectRef);
        ExpectNear(ScenePosition(*unit), unit->cachedPosition.ToVector3(), 0.05f);
    }
    for (const auto& building : Get<IRuntimeBuildingModel>()->AllBuildings()) {
        ASSERT_TRUE(building->gameObjectRef) << building->id;
    }

    // What the new process holds saves back to exactly what the old one left; the ground tags
    // were laid down again, so they are keyed by their new objects.
    Lifecycle::SendApplicationFocus(false);
    auto resaved = WithoutPlayerHeight(LevelRecords(*store));
    EXPECT_NE(resaved.at("runtime_level_data_ground_tags").find("\"z\":7.0"), std::string::npos);
    auto original = WithoutPlayerHeight(saved);
    for (auto* records : {&resaved, &original}) {
        records->erase("runtime_level_data_ground_tags");
    }
    EXPECT_EQ(resaved, original);
}

using LevelUpdatersShippedTest = LevelHarness;

// One dispatch starts the 46 in one go: 44 level-long commands and, 26th and 27th, the two
// plain ones, which finish inside it.
TEST_F(LevelUpdatersShippedTest, StartHandlersRunsTheLevelLongCommandsInParallel) {
    ASSERT_TRUE(StartLevel());
    const auto level = Level();
    const auto binding = level->commandBinder->GetBinding(Get<LevelSignals>()->StartHandlers);
    ASSERT_TRUE(binding);
    EXPECT_FALSE(binding->isSequence());
    std::vector<int> plain;
    const auto& commands = binding->commands();
    ASSERT_EQ(commands.size(), 46u);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto command = commands[i]->make();
        if (dynamic_cast<BaseUpdaterCommand*>(command.get()) == nullptr) {
            plain.push_back(static_cast<int>(i) + 1);
        }
    }
    EXPECT_EQ(plain, (std::vector<int>{26, 27}));
}

using LevelStartShippedTest = LevelHarness;

TEST_F(LevelStartShippedTest, TheScreensPauseHoldStopsTheLevelUntilReleased) {
    ASSERT_TRUE(StartLevel());
    const auto ui = Get<UISignals>();
    ui->PauseGame.Dispatch(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Step(3);
    ui->PauseGame.Dispatch(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Whoever the level start finds in a stack or at the medic tent stands on his own spot, scene
// object and all, however far he wandered before the game closed.
TEST_F(LevelStartShippedTest, StackedSoldiersAndLifeSaversStandOnTheirSpotsAfterARestart) {
    ASSERT_TRUE(StartLevel());
    const auto hq = Get<IRuntimeHqModel>();
    const auto stacking = hq->GetBuildingByType(BuildingType::SOLIDER_STACK);
    const auto tent = hq->GetBuildingByType(BuildingType::MEDIC_TENT);
    ASSERT_NE(stacking, nullptr);
    ASSERT_NE(tent, nullptr);
    const auto entities = Get<IEntityDataModel>();
    const auto units = Get<IRuntimeUnitModel>();
    IRandom& random = *Get<IRandom>();
    std::vector<std::string> stacked;
    for (int i = 0; i < 2; ++i) {
        const auto soldier = AddUnitFrom(entities, units, random, PoolKey::Solider_Rifle_F);
        ASSERT_NE(soldier, nullptr);
        Get<IUnitStackModel>()->AddUnitStack(soldier, stacking->id);
        stacked.push_back(soldier->id);
    }
    std::vector<std::string> lifeSavers;
    for (int i = 0; i < 2; ++i) {
        const auto saver = AddUnitFrom(entities, units, random, PoolKey::Solider_LifeSaver_F);
        ASSERT_NE(saver, nullptr);
        lifeSavers.push_back(saver->id);
    }
    Step();
    for (const auto& unit : units->AllUnits()) {
        if (unit->gameObjectRef && !unit->unitStatsVo.isControlledByPlayer && unit->team == 0) {
            unit->cachedPosition = {-30, 0, -30};  // wandered off
            unit->ApplyCachedTransformFromVo();
        }
    }

    ASSERT_TRUE(Restart());
    const auto restored = Get<IRuntimeUnitModel>();
    const auto stands = Get<IRuntimeHqModel>()->GetBuildingById(stacking->id);
    const auto medic = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::MEDIC_TENT);
    ASSERT_TRUE(stands && stands->gameObjectRef);
    ASSERT_TRUE(medic && medic->gameObjectRef);
    const auto* stackMono = stands->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>();
    const auto* tentMono = medic->gameObjectRef->GetComponent<MedicTentHqBuildingMono>();
    ASSERT_NE(stackMono, nullptr);
    ASSERT_NE(tentMono, nullptr);
    for (const std::string& id : stacked) {
        SCOPED_TRACE(id);
        const auto unit = restored->FindUnitById(id);
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->gameObjectRef) << "spawned again";
        const Vector3 stand =
            stackMono->GetStandPointFor(Get<IUnitStackModel>()->FindUnitPositionInStack(*unit));
        ExpectNear(unit->cachedPosition.ToVector3(), stand);
        ExpectNear(ScenePosition(*unit), stand);
    }
    for (std::size_t i = 0; i < lifeSavers.size(); ++i) {
        SCOPED_TRACE(lifeSavers[i]);
        const auto unit = restored->FindUnitById(lifeSavers[i]);
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->gameObjectRef);
        const Vector3 stand = tentMono->GetLifeSaverStandPosition(static_cast<int>(i));
        ExpectNear(unit->cachedPosition.ToVector3(), stand);
        ExpectNear(ScenePosition(*unit), stand);
    }
}

TEST_F(LevelStartShippedTest, TheJoystickWalksThePlayersSoldier) {
    ASSERT_TRUE(StartLevel());
    const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
    ASSERT_TRUE(player && player->gameObjectRef);
    const Vector3 start = ScenePosition(*player);
    Walk({0, 1}, 1.0f);
    const Vector3 walked = ScenePosition(*player) - start;
    EXPECT_GT(walked.z, 1.0f) << "a second of walking forward";
    EXPECT_LT(std::abs(walked.x), 0.25f);
    EXPECT_GT(ScenePosition(*player).y, -0.05f) << "he walks on the ground, not through it";
    const Vector3 stopped = ScenePosition(*player);
    Step(30);
    ExpectNear(ScenePosition(*player), stopped, 0.05f);
}

using SaveGameShippedTest = LevelHarness;

// The player rides a mech the unit manager spawned; the game closes: its health is kept.
TEST_F(SaveGameShippedTest, TheHealthOfTheMechThePlayerRidesIsSaved) {
    ASSERT_TRUE(StartLevel());
    const auto units = Get<IRuntimeUnitModel>();
    const auto mechVo = AddUnitFrom(Get<IEntityDataModel>(), units, *Get<IRandom>(),
                                    PoolKey::Mount_Mech_1);
    ASSERT_NE(mechVo, nullptr);
    Step();
    ASSERT_TRUE(mechVo->gameObjectRef) << "the unit manager spawned it";
    auto* mech = mechVo->gameObjectRef->GetComponent<MechMount>();
    ASSERT_NE(mech, nullptr);
    const auto player = units->GetPlayer();
    ASSERT_TRUE(player && player->gameObjectRef);
    auto* soldier = player->gameObjectRef->GetComponent<PlayerSoldier>();
    ASSERT_NE(soldier, nullptr);
    mech->AttachDriver(*soldier);
    ASSERT_TRUE(soldier->isRiding());
    mech->unitVo()->unitStatsVo.SetCurrentHealth(37);
    Step();

    CloseApp();
    EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kLastMountHealth, -1), 37);
}

using LoadGameShippedTest = LevelHarness;

// A restored boss level keeps the player's wounds through the spawn's refill and the
// avatar's remote health (1000); any other level brings him back at 1000 of 1000.
TEST_F(LoadGameShippedTest, ARestoredPlayerKeepsHisWoundsOnlyOnABossLevel) {
    ASSERT_TRUE(StartLevel());
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss level" : "normal level");
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, boss);
        Get<IRuntimeUnitModel>()->GetPlayer()->unitStatsVo.SetCurrentHealth(40);

        ASSERT_TRUE(Restart());
        EXPECT_TRUE(InitializeLevelCommand::lastOutcome().restored);
        const UnitStatsVo& stats = Get<IRuntimeUnitModel>()->GetPlayer()->unitStatsVo;
        EXPECT_EQ(stats.maxHealth, 1000);
        EXPECT_EQ(stats.currentHealth(), boss ? 40 : 1000);
    }
}

// The level-long commands of a running level are gone before the first command of the exit
// chain, its save, runs; the save still finds the level idle and stores it.
TEST_F(LevelUpdatersShippedTest, ExitToLobbyEndsEveryLevelLongCommandBeforeItsSave) {
    ASSERT_TRUE(StartLevel());
    const auto binder = std::dynamic_pointer_cast<MVCCommandBinder>(Level()->commandBinder);
    ASSERT_TRUE(binder);
    // The 44 of StartHandlers and the first tutorial, which the level start asks for.
    ASSERT_GE(binder->activeCommandCount(), 44u);
    std::size_t runningAtTheSave = binder->activeCommandCount();
    const auto ui = Get<UISignals>();
    // A direct listener added now runs after the commands' own and before the bound chain.
    ui->OnExitToLobby.AddListener([&] { runningAtTheSave = binder->activeCommandCount(); });
    store->DeleteKey(PlayerModel::kCurrentLevelHasSavedProgress);

    ui->OnExitToLobby.Dispatch();
    EXPECT_EQ(runningAtTheSave, 0u);
    EXPECT_TRUE(store->Load<bool>(PlayerModel::kCurrentLevelHasSavedProgress, false));
}

}  // namespace
}  // namespace sv::test
