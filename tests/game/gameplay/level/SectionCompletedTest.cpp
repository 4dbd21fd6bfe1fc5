/*
 * Checks what follows when a section is done: the base moves on or the level is won, the field is
 * cleared, the tags are paid into the dispenser and the new section index is stored. Dispatching
 * OnSectionComplete runs the whole command chain before it returns, but the move it starts plays
 * out only as frames are stepped. The tests therefore look at the stored state right after the
 * dispatch and call RunUntilMoved before they go on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

using SectionCompletedTest = SectionLevel;

// Every section but the last sends the base on and stores the new index; the last one wins
// the level without a move or a section save.
TEST_F(SectionCompletedTest, EachSectionButTheLastMovesOnTheLastWins) {
    // Each pair is a level index and the number of sections that level must have.
    for (const auto& [levelIndex, sections] : {std::pair{0, 2}, std::pair{3, 3}}) {
        SCOPED_TRACE("level " + std::to_string(levelIndex));
        StartAt(levelIndex);
        ASSERT_EQ(LevelData().sectionCount(), sections);
        int moves = 0;
        // The listeners are added after StartAt, since it restarts the app and each round needs
        // its own counts.
        Get<GameplaySignals>()->OnHqTransferAnimStarted.AddListener([&moves] { ++moves; });
        int wins = 0;
        Get<LevelSignals>()->LevelSuccess.AddListener([&wins] { ++wins; });
        // Stops before the last section: with three sections it completes 0 and 1, and the store
        // then holds 1 and 2.
        for (int section = 0; section + 1 < sections; ++section) {
            CompleteSection();
            // Checked before the move is stepped, so the index has to be stored by the chain
            // itself and not at the end of the move.
            EXPECT_EQ(SavedSection(), section + 1);
            ASSERT_TRUE(RunUntilMoved());
        }
        EXPECT_EQ(wins, 0);
        CompleteSection();
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(moves, sections - 1);
        // In the level with three sections the index stays at 2 after the win.
        EXPECT_EQ(SavedSection(), sections - 1) << "no section saved past the last";
        Step(3);  // the win's chain runs out
    }
}

// A run resumed on the same seed replays the draws of the run that saved it. The soldiers its
// tent makes still get ids of their own, and the section change that clears them off the field
// leaves the player.
TEST_F(SectionCompletedTest, UnitsMadeInAResumedRunKeepClearOfTheSavedIdsAndThePlayerStays) {
    // Kept as a copy of the text, since the restart replaces the models and their units.
    const std::string playerId = Get<IRuntimeUnitModel>()->GetPlayer()->id;
    ASSERT_TRUE(Restart());  // the focus loss saved the level
    ASSERT_NE(Get<IRuntimeUnitModel>()->GetPlayer(), nullptr);
    ASSERT_EQ(Get<IRuntimeUnitModel>()->GetPlayer()->id, playerId);
    std::set<std::string> saved;
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        saved.insert(unit->id);
    }
    // Building ids count as taken too: a new soldier with one of them would not be counted as
    // made, and the total would fall short of 40.
    for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
        saved.insert(building->id);
    }

    const auto tent = Building(BuildingType::TENT);
    tent->buildingStatsVo.buildingLevel = 1;
    const Ref<SpawnerHqBuildingMono> spawner(tent->gameObjectRef->GetComponent<SpawnerHqBuildingMono>());
    // Each dispatch makes one soldier, so 40 new ids are expected after the step.
    for (int i = 0; i < 40; ++i) {
        Get<GameplaySignals>()->SpawnerBuildingSpawn.Dispatch(spawner);
    }
    Step();
    std::set<std::string> ids;
    int made = 0;
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        // The insert reports false for an id already seen, which catches doubles among the new
        // soldiers as well as with the restored ones.
        EXPECT_TRUE(ids.insert(unit->id).second) << "two units share " << unit->id;
        made += saved.contains(unit->id) ? 0 : 1;
    }
    EXPECT_EQ(made, 40);

    // A soldier who shared the player's id could take him along when the field is cleared, so the
    // player is looked up again after the move.
    CompleteSection();
    ASSERT_TRUE(RunUntilMoved());
    const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
    ASSERT_NE(player, nullptr) << "the section change took the player out";
    EXPECT_EQ(player->id, playerId);
    EXPECT_TRUE(player->gameObjectRef && player->gameObjectRef->activeInHierarchy());
}

// Tags on the ground, stacked soldiers, a life saver and a wounded soldier at the medic tent
// when the first flag of the first level falls.
TEST_F(SectionCompletedTest, TheChangeClearsTheFieldPaysTheTagsAndSavesTheSectionInsideTheBlock) {
    const auto tags = Get<IRuntimeLevelDataModel>()->groundedDogTags();
    // Tags 0 to 9 are grey and 10 and 11 yellow, which gives the 10, the 2 and the 12 additions
    // checked below.
    for (int i = 0; i < 12; ++i) {
        tags->AddGroundedTag({static_cast<float>(i), 0.1f, 5.0f}, Quaternion::identity(),
                             i < 10 ? CurrencyType::DOG_TAG_GREY : CurrencyType::DOG_TAG_YELLOW,
                             1000 + i);
    }
    CurrencyVo& dispenser = Building(BuildingType::DISPENSER)->currencyVo;
    // The dispenser may already hold tags, so the checks compare with these amounts and not with
    // zero.
    const int grey = dispenser.GetCurrency(CurrencyType::DOG_TAG_GREY);
    const int yellow = dispenser.GetCurrency(CurrencyType::DOG_TAG_YELLOW);
    int adds = 0;
    EventConnection added = dispenser.OnCurrencyAdd.Connect(
        [&adds](CurrencyVo&, CurrencyType, const TransformVo&, CurrencySource source) {
            // Counts only what the section cleanup pays in; an addition from another source adds
            // 0.
            adds += source == CurrencySource::SECTION_TRANSFER_CLEANUP;
        });
    const std::vector stacked = {AddStacked(BuildingType::SOLIDER_STACK),
                                 AddStacked(BuildingType::SOLIDER_STACK)};
    const auto lifeSaver = AddUnit(PoolKey::Solider_LifeSaver_F, {0, 0, 2});
    auto* tent = Building(BuildingType::MEDIC_TENT)->gameObjectRef->GetComponent<MedicTentHqBuildingMono>();
    ASSERT_NE(tent, nullptr);
    // The wounded soldier is also one of the stacked ones, so the change has to remove him from
    // the units, the stack and the tent's list, and bring the pending count back to 0.
    tent->medicTentVo()->woundedSoldierList.push_back(stacked.front()->id);
    tent->pendingCount = 1;

    std::vector<std::string> timeline;
    // Each entry pairs the new status with the section in the store at that moment, which shows on
    // which side of a status change the save falls.
    Get<ModelSignals>()->OnGameStatusChanged.AddListener([&](GameStatus status) {
        timeline.push_back("status " + std::to_string(Enum<GameStatus>::ToNumber(status)) +
                           ", saved section " + std::to_string(SavedSection()));
    });
    Get<GameplaySignals>()->CalculateEnemyClusters.AddListener(
        [&] { timeline.push_back("clusters at status " + std::to_string(StatusNumber())); });
    Get<LevelSignals>()->OnSectionComplete.Dispatch();
    timeline.push_back("chain ended");

    // The store still holds section 0 when status 6 begins and already holds 1 when it gives way
    // to 4. The last entry shows that the dispatch returns with the status at 2, before the move
    // has played.
    EXPECT_EQ(timeline, (std::vector<std::string>{"status 6, saved section 0",
                                                  "status 4, saved section 1",
                                                  "status 2, saved section 1",
                                                  "clusters at status 2", "chain ended"}));
    EXPECT_EQ(dispenser.GetCurrency(CurrencyType::DOG_TAG_GREY), grey + 10);
    EXPECT_EQ(dispenser.GetCurrency(CurrencyType::DOG_TAG_YELLOW), yellow + 2);
    EXPECT_EQ(adds, 12) << "one at a time";
    ASSERT_TRUE(tags->GetAllGroundedDogTags());
    EXPECT_TRUE(tags->GetAllGroundedDogTags()->empty());

    const auto units = Get<IRuntimeUnitModel>();
    for (const auto& soldier : stacked) {
        EXPECT_EQ(units->FindUnitById(soldier->id), nullptr);
    }
    EXPECT_NE(units->GetPlayer(), nullptr);
    // The life saver stays in the level like the player; only the stacked soldiers are taken out.
    EXPECT_NE(units->FindUnitById(lifeSaver->id), nullptr);
    EXPECT_TRUE(tent->medicTentVo()->woundedSoldierList.empty());
    EXPECT_EQ(tent->pendingCount, 0);
    EXPECT_TRUE(Get<IUnitStackModel>()->GetAllUnits().empty());

    // The counts start over for the new section: its two enemies are alive and none is counted as
    // killed.
    EXPECT_EQ(LevelData().enemyUnitCount, 2);
    EXPECT_EQ(LevelData().killedEnemyUnitCount, 0);
    for (const auto& enemy : Enemies()) {
        EXPECT_GT(enemy->cachedPosition.z, 60.0f) << "in the second section";
    }
    EXPECT_TRUE(Get<IPlayerModel>()->currentLevelHasSavedProgress());
    EXPECT_EQ(Status(), GameStatus::Blocked) << "the move goes on";
    ASSERT_TRUE(RunUntilMoved());
    EXPECT_EQ(Status(), GameStatus::ON_IDLE);
}

}  // namespace
}  // namespace sv::test
