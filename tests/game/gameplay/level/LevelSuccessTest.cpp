/*
 * Plays levels to their end in the running game and checks what a win changes: campaign progress,
 * analytics, the headquarters, screens and pooled objects. Begin starts a level and counts
 * finished contexts; WinTheLevel jumps to the last section and completes it. PlayOn then goes
 * through the lobby into the next level within the same process, which the pool test needs.
 * Results are read from the store as well as from the models, so they show what was saved and not
 * just what is in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCView.h"
#include "game/core/contexts/GameContext.h"
#include "game/data/models/CustomPoolModel.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/data/signals/DebuggerSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/gameplay/level/LevelSuccessCommand.h"
#include "game/ui/lobby/CampaignWindow.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

class LevelSuccessTest : public SectionLevel {
protected:
    // A fresh device on the level of that index, its next-context step counted.
    void Begin(int levelIndex) {
        // The count is reset and the listener added after the start, so only steps finished later
        // are counted. That lets a test call Begin repeatedly in a loop and expect 1 each time.
        StartAt(levelIndex);
        contextsDone = 0;
        Get<GameSignals>()->OnContextDone.AddListener([this] { ++contextsDone; });
    }
    // The last section's flag falls and the window hands over.
    void WinTheLevel() {
        // Skips the earlier sections: with three sections the index becomes 2, so completing the
        // section completes the level. The extra frames let the work that follows the win run.
        LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
        CompleteSection();
        Step(3);
    }
    // The fallback of -99 matches no expected value, so a key that was never written fails the
    // comparison instead of passing as 0.
    std::int32_t Stored(std::string_view key) const { return store->Load<std::int32_t>(key, -99); }
    // From the lobby the won level leads to, the player taps the campaign's play and plays on
    // in the same process.
    bool PlayOn() {
        CampaignWindow* campaign = nullptr;
        const bool shown = RunUntil(
            [&campaign] {
                GameObject* screen = OpenScreen("Lobby/Campaign");
                campaign = screen != nullptr ? screen->GetComponent<CampaignWindow>() : nullptr;
                return campaign != nullptr && campaign->playButton &&
                       campaign->playButton->gameObject()->activeInHierarchy();
            },
            10.0f);
        if (!shown) {
            return false;
        }
        RunFor(5.0f);  // the map's unlock animation
        // The outcome of the previous launch is still stored. Without this reset its index would
        // satisfy the wait below before the new level had started.
        InitializeLevelCommand::ResetOutcome();
        UIDriver::Tap(*campaign->playButton->gameObject());
        const bool started =
            RunUntil([this] { return Level() && InitializeLevelCommand::lastOutcome().levelIndex >= 0; }, 10.0f);
        Step();
        return started;
    }

    int contextsDone = 0;
};

TEST_F(LevelSuccessTest, WinningTheFirstLevelAdvancesTheCampaignAndCountsTheAttempt) {
    // Each pass begins again, so the second does not build on the first one's win. The attempt is
    // the deaths plus the winning try: 0 deaths give attempt 1, 3 deaths give attempt 4.
    for (const int deaths : {0, 3}) {
        SCOPED_TRACE(std::to_string(deaths) + " deaths");
        Begin(0);
        Get<IPlayerModel>()->SetDeathCount(deaths);
        int coupons = 0;
        Get<ModelSignals>()->OnVideoCouponConsumableChanged.AddListener([&](int) { ++coupons; });
        WinTheLevel();

        EXPECT_EQ(coupons, 1);
        EXPECT_EQ(Stored(PlayerModel::kLoadLevelIndex), 1);
        EXPECT_EQ(Stored(PlayerModel::kDeathCount), 0);
        // The fallbacks here and on the next check are the opposite of the expected values, so a
        // missing key fails the test.
        EXPECT_FALSE(store->Load(PlayerModel::kCurrentLevelHasSavedProgress, true));
        EXPECT_TRUE(store->Load(LevelSuccessCommand::kNeedsToPlayMapAnimation, false));
        EXPECT_EQ(contextsDone, 1);
        const auto lines = AnalyticsLines();
        // Searched from the end to find the latest win, as an earlier pass may have left a line of
        // the same event.
        const auto won = std::find_if(lines.rbegin(), lines.rend(), [](const auto& line) {
            return line.value("event", "") == "mission_completed";
        });
        ASSERT_NE(won, lines.rend());
        EXPECT_EQ((*won)["mission_id"], "1");
        EXPECT_EQ((*won)["attempt"], deaths + 1);
        EXPECT_EQ((*won)["mission_type"], "ProgressionLevel");
        EXPECT_EQ((*won)["mission_name"], "Battlefield_Farmland");
    }
}

// The shipped base marks the ammunition factory and the field hospital to be rebuilt.
TEST_F(LevelSuccessTest, OnlyTheMarkedBuildingsAreRebuiltAndTheWalletsEmpty) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss level" : "campaign level");
        Begin(0);
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, boss);
        const auto hq = Get<IRuntimeHqModel>();
        const auto bossOffer = Get<IBossRewardedModel>();
        // Plain copies taken before the win, because the building objects themselves may change
        // during it.
        struct Kept {
            std::string id, name;
            std::int32_t level;
        };
        std::vector<Kept> before;
        for (const auto& building : hq->AllHqBuildings()) {
            // Every building is raised to 2, so a rebuilt one, back at 0, stands out from one that
            // was kept.
            building->buildingStatsVo.buildingLevel = 2;
            before.push_back({building->id, building->name, 2});
        }
        // Different amounts keep the two wallets apart. The dispenser's 7 is emptied on both kinds
        // of level, while the rank area's 9 survives a boss level.
        Building(BuildingType::DISPENSER)->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 7);
        Building(BuildingType::RANK_AREA)->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 9);
        WinTheLevel();

        const HqBuildingList& after = hq->AllHqBuildings();
        ASSERT_EQ(after.size(), before.size());
        // Compared by index, so the order of the buildings must survive the win along with their
        // ids and names.
        for (std::size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(before[i].name);
            EXPECT_EQ(after[i]->id, before[i].id);
            EXPECT_EQ(after[i]->name, before[i].name);
            const bool marked = before[i].name == "Ammo_Factory" || before[i].name == "Field_Hospital";
            EXPECT_EQ(after[i]->buildingStatsVo.buildingLevel, marked ? 0 : 2);
        }
        // Looked up again by type, so the check reads the building that the model holds after the
        // win.
        EXPECT_EQ(hq->GetBuildingByType(BuildingType::DISPENSER)->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY), 0);
        EXPECT_EQ(hq->GetBuildingByType(BuildingType::RANK_AREA)->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY),
                  boss ? 9 : 0);
        EXPECT_EQ(contextsDone, 1) << "a boss level ends like any other";
        // A boss win moves the boss index from 0 to 1 and leaves the campaign index at 0. It also
        // switches the boss flag off and starts the offer with its full time.
        if (boss) {
            EXPECT_EQ(Stored(PlayerModel::kLoadLevelIndexBoss), 1);
            EXPECT_EQ(Stored(PlayerModel::kLoadLevelIndex), 0);
            EXPECT_FALSE(PlayerPrefHelper::IsBossLevelActive(*prefs));
            EXPECT_EQ(bossOffer->remainingTime(), LevelSuccessCommand::kBossOfferSeconds);
        }
    }
}

// The managers stop and every key's layer clears at once; the screens of the other layers go
// a frame later.
TEST_F(LevelSuccessTest, TheManagersStopAndTheScreensGoAFrameApart) {
    std::vector<int> cleared;
    Get<ScreenSignals>()->ClearLayerPanel.AddListener([&cleared](int layer) { cleared.push_back(layer); });
    const auto managers = Level()->GetContextView()->transform()->Find("Managers");
    ASSERT_NE(managers, nullptr);
    Debug::SetLogEnabled(true);  // the start scene silenced the ordinary lines
    log->Clear();
    // Written out instead of calling WinTheLevel, whose three extra frames would merge the
    // immediate clearing with the one that comes a frame later.
    LevelData().currentSectionIndex = LevelData().sectionCount() - 1;
    CompleteSection();

    std::vector<std::string> lines;
    for (const LogEntry& entry : log->Entries()) {
        // Only lines that begin with a colour tag are kept, which filters out other messages
        // logged during the same step.
        if (entry.message.find("<color=") == 0) {
            lines.push_back(entry.message);
        }
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "<color=orange> Disabling Managers From Context LevelRoot </color>");
    EXPECT_EQ(lines[1], "<color=yellow> Manager Found -> UnitManager disabling </color>");
    // One heading plus one line for each child of the managers object, so a manager that was
    // skipped or reported twice changes the total.
    EXPECT_EQ(static_cast<int>(lines.size()), 1 + managers->childCount());
    for (int i = 0; i < managers->childCount(); ++i) {
        const auto* view = managers->GetChild(i)->gameObject()->GetComponent<MVCView>();
        EXPECT_FALSE(view->enabled()) << view->name();
    }
    // One entry for each row in table order; a layer used by several rows is expected that many
    // times.
    std::vector<int> everyKey;
    for (const ScreenLayerRow& row : ScreenLayers::Rows()) {
        everyKey.push_back(row.layer);
    }
    EXPECT_EQ(cleared, everyKey);
    // Emptied so that the next comparison holds only what the following frame clears.
    cleared.clear();
    Step();
    // Expects the layers in rising order from 0 to one below the maximum count; a count of 3 would
    // give 0, 1, 2.
    std::vector<int> belowTheTop(static_cast<std::size_t>(ScreenLayers::GetMaxLayerCount()));
    for (std::size_t layer = 0; layer < belowTheTop.size(); ++layer) {
        belowTheTop[layer] = static_cast<int>(layer);
    }
    EXPECT_EQ(cleared, belowTheTop);
    Step(2);
}

// The buildings the game switches off in play (the storage box, the first level's exchange
// building) go back to their pools with the rest when a level is won: after two wins every
// object under the pools' container waits in its queue, once.
TEST_F(LevelSuccessTest, TwoWinsInOneProcessLeaveEveryPooledObjectInItsQueueOnce) {
    Begin(0);
    WinTheLevel();
    ASSERT_EQ(contextsDone, 1);
    ASSERT_TRUE(PlayOn()) << "the second level";
    EXPECT_EQ(InitializeLevelCommand::lastOutcome().levelIndex, 1);
    WinTheLevel();
    ASSERT_EQ(contextsDone, 2);
    // The pools are examined only after the level context has been unloaded, since objects it
    // still held would not have been returned yet.
    Step(3);
    ASSERT_FALSE(IsLoaded("LevelContext")) << "the level's end has unloaded it, managers and all";
    Step(3);

    auto* pools = dynamic_cast<CustomPoolModel*>(GameContext::GetPoolModel());
    ASSERT_NE(pools, nullptr);
    Transform* container = pools->container()->transform();
    std::set<GameObject*> waiting;
    // The objects' names serve as the pool keys, and the set keeps each key once however many
    // objects share it.
    std::set<std::string> keys;
    for (int i = 0; i < container->childCount(); ++i) {
        GameObject* object = container->GetChild(i)->gameObject();
        EXPECT_FALSE(object->activeSelf()) << object->name();
        waiting.insert(object);
        keys.insert(object->name());
    }
    // Makes sure the case of interest is present; without a storage box under the container the
    // later checks would prove nothing about it.
    ASSERT_TRUE(keys.contains("HQ_StorageBox_1"));
    std::set<GameObject*> drawn;
    std::size_t draws = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // Read once before drawing, because taking objects out changes the count. Drawing exactly
        // this many empties the queue without asking for more than it holds.
        const std::size_t idle = pools->idleCount(key);
        for (std::size_t i = 0; i < idle; ++i) {
            drawn.insert(pools->Get(key, true));
            ++draws;
        }
    }
    // The set keeps each object once while `draws` counts every draw, so an object queued twice
    // makes them differ: 3 draws but 2 distinct objects, for instance.
    EXPECT_EQ(draws, drawn.size()) << "an idle object was queued twice";
    std::vector<std::string> outside;
    for (GameObject* object : waiting) {
        if (!drawn.contains(object)) {
            outside.push_back(object->name());
        }
    }
    EXPECT_EQ(outside, std::vector<std::string>{}) << "under the container but in no queue";
}

// The developer console's switch wins the level onto the asked one; never on a boss level.
// (Level 0 is left out: the switch writes the indices -1 for it, which the player model reads
// as 0, so the win lands on level 1.)
TEST_F(LevelSuccessTest, TheConsolesSwitchLandsOnTheAskedLevel) {
    // `loaded` is the campaign index expected in the store afterwards. On a boss level the request
    // for 3 is ignored, so the index stays 0 and no context step is counted.
    const struct {
        int asked;
        bool boss;
        int loaded;
    } cases[] = {{3, false, 3}, {5, false, 5}, {3, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.asked) + (c.boss ? " on a boss level" : ""));
        Begin(0);
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, c.boss);
        Get<DebuggerSignals>()->OnSwitchLevelClick.Dispatch(c.asked);
        Step(3);
        EXPECT_EQ(contextsDone, c.boss ? 0 : 1);
        EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kLoadLevelIndex, 0), c.loaded);
        // Cleared so that the next pass does not begin with the boss flag of this one.
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, false);
    }
}

}  // namespace
}  // namespace sv::test
