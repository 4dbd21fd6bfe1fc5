/*
 * Starts levels on the game set up by SectionLevel and checks what giving up or recovering does to
 * progress and base. The first suite swaps in a store that notes the keys written, saves a level,
 * dispatches LevelFail and compares models, store and signals for a campaign and a boss level. The
 * second raises the buildings to a known level and runs RecoverHqBuildingsCommand directly. The
 * recording store has to be in place before the restart, so that the restarted game saves into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/command/IMVCCommandBinder.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/BossRewardedModel.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/gameplay/level/RecoverHqBuildingsCommand.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

// Writes the keys it is given, in order, as it stores them.
class KeyRecordingStore : public MemorySaveStore {
public:
    // The key is noted before the write and whatever its result, and repeats are kept.
    bool SaveText(std::string_view key, std::string_view text) override {
        written.emplace_back(key);
        return MemorySaveStore::SaveText(key, text);
    }
    std::vector<std::string> written;
};

class LevelFailCommandTest : public SectionLevel {
protected:
    // The level of index 0 on a recording device, saved once with two deaths behind it and the
    // boss offer at 100 s.
    void BeginRecorded(bool boss) {
        // Two pointers to one object: `store` is what the game is restarted on, `recorder` gives
        // the test access to `written`.
        recorder = std::make_shared<KeyRecordingStore>();
        store = recorder;
        ASSERT_TRUE(Restart());
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, boss);
        Get<IPlayerModel>()->SetDeathCount(2);
        Get<IBossRewardedModel>()->SetRemainingTime(100.0f);
        // Brings the two deaths and the 100 s into the store, so the failure has saved values to
        // undo.
        Get<LevelSignals>()->SaveLevel.Dispatch();
        ASSERT_TRUE(store->Load(PlayerModel::kCurrentLevelHasSavedProgress, false));
        // Drops the keys of the setup, so what is recorded from here on comes from the failure
        // itself.
        recorder->written.clear();
        // Registered after the restart, on the signals of the game now running.
        Get<LevelSignals>()->LoadGameFromEntry.AddListener([this] { ++entryLoads; });
        Get<ScreenSignals>()->ClearAll.AddListener([this] { ++screenClears; });
        Get<LoadingScreenSignals>()->SwitchScene.AddListener(
            [this](const std::string& scene) { switchedTo.push_back(scene); });
    }

    std::shared_ptr<KeyRecordingStore> recorder;
    int entryLoads = 0;
    int screenClears = 0;
    std::vector<std::string> switchedTo;
};

// Given up, a boss level is left for the battle scene, its screens closed.
TEST_F(LevelFailCommandTest, ABossLevelIsGivenUpAndACampaignLevelIsLeftAlone) {
    // Both passes share one fixture object, so the counters are reset by hand and BeginRecorded
    // restarts the game for each.
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss level" : "campaign level");
        entryLoads = 0;
        screenClears = 0;
        switchedTo.clear();
        BeginRecorded(boss);

        Get<LevelSignals>()->LevelFail.Dispatch();
        Step(3);  // the managers stop on the next frame

        const auto player = Get<IPlayerModel>();
        const auto written = [this](std::string_view key) {
            return std::find(recorder->written.begin(), recorder->written.end(), key) !=
                   recorder->written.end();
        };
        // Model and store are checked separately, as one could be reset without the other. The
        // fallbacks passed to Load differ from the expected values (true against false, -1 against
        // 0, 0 against 900), so a missing key would fail.
        if (boss) {
            EXPECT_FALSE(player->currentLevelHasSavedProgress());
            EXPECT_FALSE(store->Load(PlayerModel::kCurrentLevelHasSavedProgress, true));
            EXPECT_EQ(player->deathCount(), 0);
            EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kDeathCount, -1), 0);
            EXPECT_EQ(Get<IBossRewardedModel>()->remainingTime(), 900.0f);
            EXPECT_TRUE(written(BossRewardedModel::kBossTimer));
            EXPECT_EQ(store->Load(BossRewardedModel::kBossTimer, 0.0f), 900.0f);
            EXPECT_FALSE(PlayerPrefHelper::IsBossLevelActive(*prefs));
            EXPECT_EQ(entryLoads, 1);
            // Clearing the screens more than once is allowed; loading the entry or switching the
            // scene twice is not.
            EXPECT_GE(screenClears, 1);
            EXPECT_EQ(switchedTo, std::vector<std::string>{"MainScene"});
        } else {
            // The message is evaluated when the check fails, and then the list has a first
            // element.
            EXPECT_TRUE(recorder->written.empty()) << recorder->written.front();
            EXPECT_TRUE(player->currentLevelHasSavedProgress());
            EXPECT_EQ(player->deathCount(), 2);
            EXPECT_EQ(Get<IBossRewardedModel>()->remainingTime(), 100.0f);
            EXPECT_EQ(entryLoads, 0);
            EXPECT_TRUE(switchedTo.empty());
        }
    }
}

using RecoverHqBuildingsCommandTest = SectionLevel;

// The rank area goes back to the rank the level before asked for; the buildings the base
// marks (the ammunition factory and the field hospital) are rebuilt, the others keep theirs.
TEST_F(RecoverHqBuildingsCommandTest, TheRankAreaTakesThePreviousLevelsRankAndTheMarkedBuildingsReset) {
    for (const int index : {0, 3}) {
        SCOPED_TRACE("level index " + std::to_string(index));
        StartAt(index);
        // Level 0 has no level before it, so it goes back to rank 0 and a lookup with index -1 is
        // avoided.
        const std::int32_t previousRank =
            index == 0 ? 0 : Get<ILevelConfigDataModel>()->GetLevelCycled(index - 1).requiredRankToFinishLevel;
        // With a required rank of 0, index 3 would prove no more than the reset that index 0
        // already covers.
        ASSERT_TRUE(index == 0 || previousRank > 0) << "a rank to go back to";
        for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
            // The same level everywhere, so afterwards a 0 shows a building that was reset and a 3
            // one that was kept.
            building->buildingStatsVo.buildingLevel = 3;
        }
        Building(BuildingType::RANK_AREA)->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 9);
        Building(BuildingType::RANK_AREA)->currencyVo.SetCurrency(CurrencyType::DOG_TAG_YELLOW, 4);

        Get<IMVCCommandBinder>()->RunCommand<RecoverHqBuildingsCommand>();

        const auto rankArea = Building(BuildingType::RANK_AREA);
        EXPECT_EQ(rankArea->buildingStatsVo.buildingLevel, previousRank);
        // The wallet must lose its entries altogether; entries with an amount of zero would not
        // pass.
        EXPECT_TRUE(rankArea->currencyVo.currencies.empty());
        for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
            if (building == rankArea) {
                continue;
            }
            SCOPED_TRACE(building->name);
            const bool marked = building->name == "Ammo_Factory" || building->name == "Field_Hospital";
            EXPECT_EQ(building->buildingStatsVo.buildingLevel, marked ? 0 : 3);
        }
    }
}

}  // namespace
}  // namespace sv::test
