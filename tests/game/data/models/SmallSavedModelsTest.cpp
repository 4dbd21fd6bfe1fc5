/*
 * Checks three small models that keep their state in the save store, and a group of static helpers
 * that keep device flags in player preferences. The store tests make a second model where they
 * need to tell what was written from what is only held in memory. The models differ in when they
 * write: a finished tutorial and the next boss index go out at once, while unlocks and the boss
 * countdown wait for Save.
 */
#include <gtest/gtest.h>

#include "game/data/models/BossRewardedModel.h"
#include "game/data/models/BuildingUnlockHistoryModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/models/TutorialModel.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "tests/game/data/models/SavedModelFixture.h"

namespace sv {
namespace {

class SmallSavedModelsTest : public ::testing::Test, protected test::SavedModelFixture {};

TEST_F(SmallSavedModelsTest, TutorialCompletionKeysNameTheTypeAndLevel) {
    const auto tutorials = Create<TutorialModel>();
    EXPECT_FALSE(tutorials->HasTutorialCompletedForLevel(TutorialType::USE_NUKE, 3));
    tutorials->SetTutorialCompleted(TutorialType::USE_NUKE, 3);

    // The exact list shows that the earlier question about completion stored nothing, and that one
    // key is written per type and level.
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"tutorial_USE_NUKE_3"});
    EXPECT_EQ(*store->LoadText("tutorial_USE_NUKE_3"), "true");
    EXPECT_TRUE(tutorials->HasTutorialCompletedForLevel(TutorialType::USE_NUKE, 3));
    // Level 30 begins with the same digit, so this fails if keys are matched by prefix.
    EXPECT_FALSE(tutorials->HasTutorialCompletedForLevel(TutorialType::USE_NUKE, 30));
    EXPECT_FALSE(tutorials->HasTutorialCompletedForLevel(TutorialType::SHOW_FLAG, 3));
}

TEST_F(SmallSavedModelsTest, TutorialQueueRunsOneAtATimeFromItsHead) {
    const auto tutorials = Create<TutorialModel>();
    EXPECT_FALSE(tutorials->IsTutorialsActive());
    EXPECT_FALSE(tutorials->CurrentTutorialKeyIs(TutorialType::SHOW_FLAG));
    tutorials->RemoveTutorialKeyFromQueue(TutorialType::SHOW_FLAG);  // empty: nothing happens

    tutorials->AddTutorialKeyToQueue(TutorialType::SHOW_FIRST_TENT);
    tutorials->AddTutorialKeyToQueue(TutorialType::SHOW_FLAG);
    // Only the head can be removed. This request is for the second entry, so the queue stays as it
    // was.
    tutorials->RemoveTutorialKeyFromQueue(TutorialType::SHOW_FLAG);  // not the head
    EXPECT_TRUE(tutorials->CurrentTutorialKeyIs(TutorialType::SHOW_FIRST_TENT));
    EXPECT_TRUE(tutorials->TutorialQueueContains(TutorialType::SHOW_FLAG));

    // Taking off the head makes the next entry current.
    tutorials->RemoveTutorialKeyFromQueue(TutorialType::SHOW_FIRST_TENT);
    EXPECT_TRUE(tutorials->CurrentTutorialKeyIs(TutorialType::SHOW_FLAG));
    EXPECT_FALSE(tutorials->TutorialQueueContains(TutorialType::SHOW_FIRST_TENT));
    EXPECT_TRUE(tutorials->IsTutorialsActive());
    tutorials->ClearAllTutorials();
    EXPECT_FALSE(tutorials->IsTutorialsActive());
    EXPECT_TRUE(store->Keys().empty());  // the queue is never saved
}

TEST_F(SmallSavedModelsTest, UnlockHistoryIsSavedAtOnceWhenNewThenAtSavePoints) {
    const auto history = Create<BuildingUnlockHistoryModel>();
    EXPECT_TRUE(history->HasSavedProgress());
    // Making the model on an empty store writes an empty list straight away, so it already counts
    // as saved progress.
    EXPECT_EQ(*store->LoadText("unlock_history_model"), "[]");

    history->SetBuildingUnlocked("HQ_Tent_1");
    EXPECT_TRUE(history->HasUnlockedBuilding("HQ_Tent_1"));
    // A second model reads the store and does not find the name, so the unlock is still only in
    // memory.
    EXPECT_FALSE(Create<BuildingUnlockHistoryModel>()->HasUnlockedBuilding("HQ_Tent_1"));
    // Unlocking the same name twice is allowed and does no harm to the later save.
    history->SetBuildingUnlocked("HQ_Tent_1");
    history->Save();
    EXPECT_TRUE(Create<BuildingUnlockHistoryModel>()->HasUnlockedBuilding("HQ_Tent_1"));

    history->Clear();
    EXPECT_FALSE(history->HasSavedProgress());
    EXPECT_TRUE(history->HasUnlockedBuilding("HQ_Tent_1"));  // the held set stays
    history->SetBuildingUnlocked("HQ_Airport_1");
    history->ResetBuildingUnlocked("HQ_Tent_1");  // forgets every name
    EXPECT_FALSE(history->HasUnlockedBuilding("HQ_Airport_1"));
    EXPECT_FALSE(history->HasUnlockedBuilding("HQ_Tent_1"));
}

TEST_F(SmallSavedModelsTest, BossTimerSavesItsCountdownAndIndexAtOnce) {
    const auto boss = Create<BossRewardedModel>();
    EXPECT_TRUE(boss->HasSavedProgress());
    // With no time remaining the boss is available. Any of the 90.5 seconds set below makes it
    // unavailable.
    EXPECT_TRUE(boss->isBossAvailable());
    boss->SetRemainingTime(90.5f);
    EXPECT_FALSE(boss->isBossAvailable());
    boss->SetNextBossIndex(2);
    EXPECT_FALSE(store->HasKey("boss_timer"));
    EXPECT_EQ(store->Load<std::int32_t>("boss_index", 0), 2);
    boss->Save();
    // Clear leaves the stored values in place: the model made next still loads 90.5 and index 2.
    boss->Clear();

    const auto reloaded = Create<BossRewardedModel>();
    EXPECT_EQ(reloaded->remainingTime(), 0.0f);  // read only by Load
    reloaded->Load();
    EXPECT_EQ(reloaded->remainingTime(), 90.5f);
    EXPECT_EQ(reloaded->nextBossIndex(), 2);
}

TEST(SmallSavedModels, DeviceFlags) {
    MemoryPlayerPrefs prefs;
    EXPECT_FALSE(PlayerPrefHelper::IsBossLevelActive(prefs));
    PlayerPrefHelper::SetIsBossLevelActive(prefs, true);
    EXPECT_EQ(prefs.GetInt("is_boss_level_active"), 1);
    EXPECT_TRUE(PlayerPrefHelper::IsBossLevelActive(prefs));
    PlayerPrefHelper::SetIsBossLevelActive(prefs, false);
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that switching off
    // writes the flag instead of deleting it.
    EXPECT_EQ(prefs.GetInt("is_boss_level_active", -1), 0);

    EXPECT_EQ(PlayerPrefHelper::GetLevelTryAttempt(prefs, 12), 0);
    PlayerPrefHelper::IncrementLevelTryAttempt(prefs, 12);
    PlayerPrefHelper::IncrementLevelTryAttempt(prefs, 12);
    EXPECT_EQ(prefs.GetInt("tarn_analytics_level_attempt_12"), 2);
    // Attempts are counted per level, and the two for level 12 must not show up under level 1.
    EXPECT_EQ(PlayerPrefHelper::GetLevelTryAttempt(prefs, 1), 0);

    PlayerPrefHelper::TryToSetMaxRankAreaLevel(prefs, 5);
    // The lower level 2 comes after 5 and is ignored, since only a higher value replaces the
    // stored one.
    PlayerPrefHelper::TryToSetMaxRankAreaLevel(prefs, 2);
    EXPECT_EQ(PlayerPrefHelper::LastMaxRankAreaLevel(prefs), 5);
    EXPECT_EQ(prefs.GetInt("last_max_rank_area_level"), 5);
}

}  // namespace
}  // namespace sv
