/*
 * Runs the commands that build a level one at a time on the fixture's models, then checks what
 * each leaves in those models, the log and the store. LoadHeadQuartersFromConfig comes first
 * wherever a test needs the base, since the later commands move, fill or read the buildings it put
 * in the model. The fixture's layout gives three of them, in the order dispenser, storage box,
 * rank area, and three sections. Tests of saving empty the model and load again, so that what they
 * compare comes from the store.
 */
#include <gtest/gtest.h>

#include "game/gameplay/level/ApplyHqBuildingSectionPositionsCommand.h"
#include "game/gameplay/level/ApplyStartingMoneyToDispenserCommand.h"
#include "game/gameplay/level/ApplyStorageBoostCapacityCommand.h"
#include "game/gameplay/level/GenerateEnemyDataFromConfig.h"
#include "game/gameplay/level/GeneratePlayerFromConfig.h"
#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"
#include "game/gameplay/level/SetHqBuildingSectionPositionsCommand.h"
#include "game/gameplay/level/ValidatePlayerLevelCommand.h"
#include "platform/store/Guid.h"
#include "tests/game/gameplay/level/LevelRoadFixture.h"
#include "tests/support/MathExpect.h"

namespace sv::test {

// A fixture member, so it stands outside the unnamed namespace below. The load has to run first:
// the second command positions the buildings the first one created.
void LevelRoadTest::BuildBase() {
    Run<LoadHeadQuartersFromConfig>();
    Run<SetHqBuildingSectionPositionsCommand>();
}

namespace {

using LevelBuildersTest = LevelRoadTest;

TEST_F(LevelBuildersTest, FreshBaseHasOneBuildingPerPlacementPricedAndSaved) {
    // Two price entries, the first of them empty, give the dispenser a highest level of 2. The
    // storage box has no entry and ends at 0.
    priceConfig->prices[BuildingType::DISPENSER] = {{}, {{CurrencyType::DOG_TAG_GREY, 10}}};
    unlockConfig->configs["StorageBox"].buildingLevelsUnlockRank = {3};  // above rank 0
    Run<LoadHeadQuartersFromConfig>();

    const auto& buildings = hq->AllHqBuildings();
    ASSERT_EQ(buildings.size(), 3u);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        // Orders start at 2, so the three placements get 2, 3 and 4.
        EXPECT_EQ(buildings[i]->orderInHq, static_cast<int>(i) + 2);
        EXPECT_TRUE(Guid::IsHyphenated(buildings[i]->id)) << buildings[i]->id;
    }
    EXPECT_EQ(buildings[0]->name, "Dispenser");
    EXPECT_EQ(buildings[0]->buildingStatsVo.buildingMaxLevel, 2);
    EXPECT_EQ(buildings[0]->buildingStatsVo.levelPrices.size(), 2u);
    EXPECT_EQ(buildings[1]->buildingStatsVo.buildingMaxLevel, 0) << "no prices, none taken";
    // The list holds base-class pointers, so the cast is what shows that the box was created as
    // the derived type.
    EXPECT_NE(dynamic_cast<StorageHqBuildingVo*>(buildings[1].get()), nullptr) << "kind kept";
    ExpectNear(buildings[2]->cachedPosition.ToVector3(), Vector3(10, 0, 40));
    EXPECT_TRUE(unlocks->HasUnlockedBuilding("Dispenser"));
    EXPECT_FALSE(unlocks->HasUnlockedBuilding("StorageBox"));
    EXPECT_TRUE(hq->HasSavedProgress());
}

TEST_F(LevelBuildersTest, SavedBaseIsLoadedNotRebuilt) {
    Run<LoadHeadQuartersFromConfig>();
    const std::string rankAreaId = Building(BuildingType::RANK_AREA)->id;
    Building(BuildingType::RANK_AREA)->buildingStatsVo.buildingLevel = 4;
    hq->Save();
    // Empties the memory after the save, so the id and the level 4 checked below have to come from
    // the store.
    hq->AllHqBuildings().clear();

    Run<LoadHeadQuartersFromConfig>();
    ASSERT_EQ(hq->AllHqBuildings().size(), 3u);
    EXPECT_EQ(Building(BuildingType::RANK_AREA)->id, rankAreaId);
    EXPECT_EQ(Building(BuildingType::RANK_AREA)->buildingStatsVo.buildingLevel, 4);
}

TEST_F(LevelBuildersTest, BaseMovesToTheSectionStartKeepingItsOffsets) {
    Run<LoadHeadQuartersFromConfig>();
    // The rank area is placed at z 40 and the section at index 1 starts 100 further on, which
    // gives the 140 below.
    levelData->runtimeLevelDataVo()->currentSectionIndex = 1;
    Run<SetHqBuildingSectionPositionsCommand>();
    ExpectNear(Building(BuildingType::RANK_AREA)->cachedPosition.ToVector3(), Vector3(10, 0, 140));

    // Just the rank area gets a scene object. The command moves that one and logs an error for
    // each of the other two buildings.
    GameObject* object = GameObject::Create("RankArea");
    Building(BuildingType::RANK_AREA)->gameObjectRef = Ref<GameObject>(object);
    Run<ApplyHqBuildingSectionPositionsCommand>();
    ExpectNear(object->transform()->localPosition(), Vector3(10, 0, 140));
    EXPECT_EQ(log->Lines(LogType::Error).size(), 2u) << "the two without scene object";

}

// Configuration faults are logged, never thrown: the recovery would meet them again.
TEST_F(LevelBuildersTest, BaseFaultsOfTheLayoutAreLoggedAndPlacedAnyway) {
    Run<LoadHeadQuartersFromConfig>();
    // Offsets saved before the storage box joined the base, and a building no layout knows.
    HqBuildingOffsets offsets = hq->defaultHqBuildingsOffsetFromOrigin();
    // The edit is made on a local object and reaches the command through the store, under the
    // model's own key.
    offsets.Remove("StorageBox");
    store->Save(RuntimeHqModel::kOffsets, offsets);
    auto stranger = std::make_shared<HqBuildingVo>();
    stranger->name = "NotInTheLayout";
    stranger->cachedPosition = {7, 0, 7};
    hq->AddBuilding(stranger);
    levelData->runtimeLevelDataVo()->currentSectionIndex = 9;  // the layout has three

    // From here the log holds what the commands below write, so the counts can be exact.
    log->Clear();
    ASSERT_NO_THROW(Run<SetHqBuildingSectionPositionsCommand>());
    // The last section; the box takes its placement as its offset.
    ExpectNear(Building(BuildingType::RANK_AREA)->cachedPosition.ToVector3(), Vector3(10, 0, 240));
    // Index 9 falls back to the last section, 200 from the first: the box placed at z 20 lands at
    // 220, as the rank area placed at 40 lands at 240.
    ExpectNear(Building(BuildingType::STORAGE_BOX)->cachedPosition.ToVector3(),
               Vector3(10, 0, 220));
    // With neither a saved offset nor a placement to go by, the stranger stays where it was.
    ExpectNear(stranger->cachedPosition.ToVector3(), Vector3(7, 0, 7));
    EXPECT_EQ(log->Lines(LogType::Error).size(), 2u) << "the section and the stranger";
    EXPECT_EQ(log->Lines(LogType::Warning).size(), 1u) << "the box";

    hq->RemoveBuilding(Building(BuildingType::STORAGE_BOX));
    EXPECT_NO_THROW(Run<ApplyStorageBoostCapacityCommand>());
    // The log was not cleared in between, so this is the earlier warning about the box plus one
    // for its absence.
    EXPECT_EQ(log->Lines(LogType::Warning).size(), 2u) << "no box, nothing to boost";
}

TEST_F(LevelBuildersTest, SavedBaseGetsThePlacementsItLacksPairedByName) {
    Run<LoadHeadQuartersFromConfig>();
    // Keeps the removed building alive, so that its id can still be compared with the rebuilt
    // one's.
    const auto dispenser = Building(BuildingType::DISPENSER);
    const std::string rankAreaId = Building(BuildingType::RANK_AREA)->id;
    hq->RemoveBuilding(dispenser);
    // The save holds the rank area before the box: pairing goes by name, not by index.
    std::swap(hq->AllHqBuildings()[0], hq->AllHqBuildings()[1]);
    hq->Save();
    hq->AllHqBuildings().clear();

    Run<LoadHeadQuartersFromConfig>();
    ASSERT_EQ(hq->AllHqBuildings().size(), 3u);
    EXPECT_EQ(Building(BuildingType::RANK_AREA)->id, rankAreaId) << "saved ones kept";
    const auto rebuilt = Building(BuildingType::DISPENSER);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt->id, dispenser->id) << "built anew";
    // The order comes from the placement, where the dispenser is first (0 + 2), not from its
    // joining two saved buildings, which would give 4.
    EXPECT_EQ(rebuilt->orderInHq, 2);
    EXPECT_EQ(rebuilt->name, "Dispenser");
    // Loading once more into an empty list shows that the completed base was written and not just
    // held in memory.
    hq->AllHqBuildings().clear();
    hq->Load();
    EXPECT_EQ(hq->AllHqBuildings().size(), 3u) << "and saved";
}

// One purchase situation and its result. `grey` and `yellow` are the dispenser's wallet
// afterwards, the last two fields the tokens not yet handed over.
struct DispenserCase {
    const char* name;
    bool extraTag;
    int silver;
    int gold;
    bool startingMoney;
    int grey;
    int yellow;
    int silverLeft;
    int goldLeft;
};

class LevelBuildersDispenserTest : public LevelRoadTest,
                                   public ::testing::WithParamInterface<DispenserCase> {};

// With starting money the wallet is set anew and the extras are added: grey 20 + 5 silver tokens +
// 100 for the extra tag = 125, yellow 3 + 2 gold tokens = 5, and both token counts drop to 0.
// Without starting money nothing is touched, so the 5 and 2 tokens remain.
TEST_P(LevelBuildersDispenserTest, DispenserGetsStartingTagsAndPurchasedExtras) {
    const DispenserCase& c = GetParam();
    if (c.startingMoney) {
        levelConfig->levels[0].startingMoney = {{CurrencyType::DOG_TAG_GREY, 20},
                                                {CurrencyType::DOG_TAG_YELLOW, 3}};
    }
    iap->SetExtraTagPurchased(c.extraTag);
    iap->SetExtraSilverTokens(c.silver);
    iap->SetExtraGoldTokens(c.gold);
    Run<LoadHeadQuartersFromConfig>();
    CurrencyVo& wallet = Building(BuildingType::DISPENSER)->currencyVo;
    // Money from before. It must not be part of the 125 or the 20, and must still be there when
    // the level gives no starting money.
    wallet.SetCurrency(CurrencyType::DOG_TAG_GREY, 9);

    Run<ApplyStartingMoneyToDispenserCommand>();
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY), c.grey);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW), c.yellow);
    EXPECT_EQ(iap->GetExtraSilverTokens(), c.silverLeft);
    EXPECT_EQ(iap->GetExtraGoldTokens(), c.goldLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBuildersDispenserTest,
    ::testing::Values(DispenserCase{"AllExtras", true, 5, 2, true, 125, 5, 0, 0},
                      DispenserCase{"NoExtras", false, 0, 0, true, 20, 3, 0, 0},
                      DispenserCase{"NoStartingMoney", true, 5, 2, false, 9, 0, 5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelBuildersTest, StorageBoostDoublesTheBox) {
    Run<LoadHeadQuartersFromConfig>();
    // extraCapacityMult is reached through the storage type, so the building has to be cast down
    // first.
    const auto box =
        std::dynamic_pointer_cast<StorageHqBuildingVo>(Building(BuildingType::STORAGE_BOX));
    iap->SetStorageBoostPurchased(true);
    Run<ApplyStorageBoostCapacityCommand>();
    EXPECT_EQ(box->extraCapacityMult, 2);
    // The multiplier follows the flag on each run, 2 when bought and 0 when not, so a run after
    // the flag is withdrawn takes the boost back.
    iap->SetStorageBoostPurchased(false);
    Run<ApplyStorageBoostCapacityCommand>();
    EXPECT_EQ(box->extraCapacityMult, 0);
}

// The position is derived from the rank area at (10, 0, 40): 2 back along z and 0.5 up gives (10,
// 0.5, 38). The base must therefore be loaded first.
TEST_F(LevelBuildersTest, PlayerStandsBehindTheRankAreaAtHisRankOnce) {
    Run<LoadHeadQuartersFromConfig>();
    player->SetPlayerRankIndex(3);
    Run<GeneratePlayerFromConfig>();
    const auto soldier = units->GetPlayer();
    ASSERT_NE(soldier, nullptr);
    ExpectNear(soldier->cachedPosition.ToVector3(), Vector3(10, 0.5f, 38));
    EXPECT_EQ(soldier->unitStatsVo.unitLevel, 3);
    EXPECT_EQ(soldier->name, "PlayerPrefab");
    // The unit is made from the template but must carry an id of its own.
    EXPECT_NE(soldier->id, entityData->templates[PoolKey::PlayerPrefab]->id);

    Run<GeneratePlayerFromConfig>();
    EXPECT_EQ(units->AllUnits().size(), 1u) << "a level with a player keeps him";
}

// Enemies are created for the current section alone, while the counts cover all three sections.
// Section 0 has two placements, one of them a wall: both become units, but enemyUnitCount leaves
// the wall out and is 1.
TEST_F(LevelBuildersTest, EnemiesOfTheCurrentSectionAndCountsPerSection) {
    Run<GenerateEnemyDataFromConfig>(FirstLevel());
    const RuntimeLevelDataVo& data = *levelData->runtimeLevelDataVo();
    EXPECT_EQ(data.enemyCountPerSection, (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_EQ(units->AllUnits().size(), 2u);
    EXPECT_EQ(data.enemyUnitCount, 1) << "the wall is no combat unit";
    EXPECT_EQ(data.killedEnemyUnitCount, 0);
    ExpectNear(units->AllUnits()[1]->cachedPosition.ToVector3(), Vector3(1, 0, 5));

    // Removes the units of the first run, so the size below counts the section at index 2 alone.
    units->Clear();
    levelData->runtimeLevelDataVo()->currentSectionIndex = 2;
    Run<GenerateEnemyDataFromConfig>(FirstLevel());
    EXPECT_EQ(units->AllUnits().size(), 1u);
    ExpectNear(units->AllUnits()[0]->cachedPosition.ToVector3(), Vector3(2, 0, 5));
}

// One rank situation: `rank` is where the player starts, `required` is written to level 0, and
// `signals` lists what must be heard, in order.
struct RankCase {
    const char* name;
    int levelIndex;
    int required;  // of the level before
    int rank;
    int rankAreaLevel;  // afterwards; -1 when untouched
    std::vector<std::string> signals;
};

class LevelBuildersRankTest : public LevelRoadTest,
                              public ::testing::WithParamInterface<RankCase> {};

// At level 1 with rank 2, and 3 required by level 0, the rank area is raised to 3 and the stored
// rank becomes -1. A requirement of -1, or a rank already at 3, changes nothing. Level 0 has no
// level before it, so its own requirement plays no part: a rank above 0 puts the rank area back to
// 0.
TEST_P(LevelBuildersRankTest, RankAreaFollowsTheRankTheLevelNeeds) {
    const RankCase& c = GetParam();
    levelConfig->levels.push_back(Level(kLayout));
    levelConfig->levels[0].requiredRankToFinishLevel = c.required;
    player->SetCurrentLevelIndex(c.levelIndex);
    player->SetPlayerRankIndex(c.rank);
    Run<LoadHeadQuartersFromConfig>();
    // A level that no case expects, so an untouched rank area can be told from one that was set.
    Building(BuildingType::RANK_AREA)->buildingStatsVo.buildingLevel = 7;
    std::vector<std::string> heard;
    // Both listeners write to one list because the order counts: raising the rank area reports the
    // level first, the reset on level 0 reports the rank first.
    gameplaySignals->OnRankUpgraded.AddListener([&] { heard.push_back("rank upgraded"); });
    modelSignals->OnHqBuildingLevelUpdated.AddListener([&](const std::shared_ptr<HqBuildingVo>& b) {
        heard.push_back("level updated " + b->name);
    });

    Run<ValidatePlayerLevelCommand>();
    EXPECT_EQ(heard, c.signals);
    EXPECT_EQ(Building(BuildingType::RANK_AREA)->buildingStatsVo.buildingLevel,
              c.rankAreaLevel < 0 ? 7 : c.rankAreaLevel);
    // The rank is left for the level-updated chain to set again.
    EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kPlayerRankIndex, 99),
              c.signals.empty() ? c.rank : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBuildersRankTest,
    ::testing::Values(
        RankCase{"BelowTheRequirement", 1, 3, 2, 3, {"level updated RankArea", "rank upgraded"}},
        RankCase{"NoRequirement", 1, -1, 2, -1, {}}, RankCase{"AtTheRequirement", 1, 3, 3, -1, {}},
        RankCase{
            "FirstLevelResetsTheRank", 0, 3, 2, 0, {"rank upgraded", "level updated RankArea"}},
        RankCase{"FirstLevelAtRankZero", 0, 3, 0, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::test
