#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "game/gameplay/level/LevelStartCommand.h"
#include "platform/engine/Debug.h"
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

// The levels of the shipped configuration.
int ShippedLevelCount() {
    std::ifstream file(Resources::assetsRoot() / "Data/Config/CD_LevelConfigData.json");
    const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
    return config.contains("levels") ? static_cast<int>(config["levels"].size()) : 0;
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
    EXPECT_FALSE(outcome.failure);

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
    EXPECT_EQ(data->enemyCountPerSection, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(data->enemyUnitCount, 2);
    const auto units = Get<IRuntimeUnitModel>();
    const auto player = units->GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(units->AllUnits().size(), 3u);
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

TEST_F(InitializeLevelShippedTest, EveryShippedLevelBuilds) {
    const int levels = ShippedLevelCount();
    ASSERT_GT(levels, 1);
    ASSERT_TRUE(StartLevel());
    for (int index = 1; index < levels; ++index) {
        SCOPED_TRACE(index);
        // A player who has just reached that level.
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        ASSERT_TRUE(Restart());
        EXPECT_EQ(InitializeLevelCommand::lastOutcome().levelIndex, index);
        EXPECT_FALSE(InitializeLevelCommand::lastOutcome().failure);
        EXPECT_GT(Get<IRuntimeUnitModel>()->AllUnits().size(), 1u);
        EXPECT_TRUE(IsPlainIdle(Get<IGameModel>()));
    }
}

using SaveGameFreshProcessTest = LevelHarness;

TEST_F(SaveGameFreshProcessTest, ALevelMidSectionComesBackInANewProcessFieldByField) {
    ASSERT_TRUE(StartLevel());
    // Play leaves tags on the ground, a building partly paid, a soldier in a stack and a crate.
    const auto hq = Get<IRuntimeHqModel>();
    const auto tent = hq->GetBuildingByType(BuildingType::TENT);
    const auto stacking = hq->GetBuildingByType(BuildingType::SOLIDER_STACK);
    ASSERT_NE(tent, nullptr);
    ASSERT_NE(stacking, nullptr);
    tent->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 3);
    Get<IRuntimeLevelDataModel>()->groundedDogTags()->AddGroundedTag(
        {4, 0, 7}, Quaternion::identity(), CurrencyType::DOG_TAG_YELLOW, 77);
    const auto units = Get<IRuntimeUnitModel>();
    auto soldier = std::make_shared<UnitVo>(*units->AllUnits().back());
    soldier->id = "8d1f0c58-3c8e-4a5b-9f51-2f6de0b3a001";
    soldier->team = 0;
    soldier->unitStatsVo.isControlledByPlayer = true;
    units->AddUnit(soldier);
    Get<IUnitStackModel>()->AddUnitStack(soldier, stacking->id);
    // He stands where his stack puts him, as the level start stands every stacked soldier.
    ASSERT_TRUE(stacking->gameObjectRef);
    const auto* stand = stacking->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>();
    ASSERT_NE(stand, nullptr);
    soldier->cachedPosition =
        stand->GetStandPointFor(Get<IUnitStackModel>()->FindUnitPositionInStack(*soldier));
    soldier->ApplyCachedTransformFromVo();
    auto crate = std::make_shared<DropBoxBuildingVo>();
    crate->id = "8d1f0c58-3c8e-4a5b-9f51-2f6de0b3a002";
    crate->buildingType = BuildingType::DROP_BOX;
    crate->cachedPosition = {12, 0, 3};
    Get<IRuntimeBuildingModel>()->AddBuilding(crate);
    Get<IPlayerModel>()->PlayerCurrency()->SetCurrency(CurrencyType::DOG_TAG_GREY, 9);

    ASSERT_TRUE(Restart());  // the focus loss saved it
    EXPECT_TRUE(InitializeLevelCommand::lastOutcome().restored);
    const auto saved = LevelRecords(*store);
    EXPECT_EQ(Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::TENT)->currencyVo.GetCurrency(
                  CurrencyType::DOG_TAG_GREY),
              3);
    const auto stack = Get<IUnitStackModel>()->GetAllUnitsIn(stacking->id);
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->size(), 1u);
    EXPECT_EQ(stack->front()->id, soldier->id);
    EXPECT_EQ(Get<IRuntimeBuildingModel>()->AllBuildings().size(), 1u);
    EXPECT_EQ(Get<IPlayerModel>()->PlayerCurrency()->GetCurrency(CurrencyType::DOG_TAG_GREY), 9);
    const auto tags = Get<IRuntimeLevelDataModel>()->groundedDogTags()->GetAllGroundedDogTags();
    ASSERT_TRUE(tags);
    ASSERT_EQ(tags->size(), 1u);

    // What the new process holds saves back to exactly what the old one left.
    Lifecycle::SendApplicationFocus(false);
    EXPECT_EQ(LevelRecords(*store), saved);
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

}  // namespace
}  // namespace sv::test
