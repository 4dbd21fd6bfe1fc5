#include "game/services/frontends/TarnAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/services/frontends/AdManager.h"
#include "game/data/ext/ProductExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/IPublisherAnalyticsSdk.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

using nlohmann::json;

// Adds a raw reader to the shared fixture, because comparing parsed `nlohmann::json` objects
// ignores the order of their keys and could not catch a reordered field.
class TarnAnalyticsWrapperTest : public test::SdkFixture {
protected:
    // The stand-in's lines as written, so that the order of the fields shows.
    static std::vector<std::string> RawLines() {
        std::vector<std::string> lines;
        // A file that cannot be opened ends the loop at once and gives an empty list, so callers
        // assert the size before they index into it.
        std::ifstream file(LocalPublisherAnalyticsSdk::FilePath());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// The two arguments are level and XP; the score is expected to be 0 without being passed. Three
// lines are written, and the last one holds all three values together, here 5, 0 and 2.
TEST_F(TarnAnalyticsWrapperTest, UserStatsSetLevelScoreAndXpAndLogTheirLine) {
    LogCapture log;
    TarnAnalyticsWrapper::SetUserStats(5, 2);
    EXPECT_EQ(Sdk::analytics().playerLevel(), 5);
    EXPECT_EQ(Sdk::analytics().playerScore(), 0);
    EXPECT_EQ(Sdk::analytics().playerXp(), 2);
    EXPECT_EQ(log->Lines(LogType::Warning), std::vector<std::string>{"LOG: Set User Stats 5 , 2"});
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(),
              (json{{"event", "player_stats"}, {"frame", 0}, {"level", 5}, {"score", 0}, {"xp", 2}}));
}

// Walks three lists by one index: the expected pairs, the written records and the warnings. A key
// that is added, dropped or moved in the report therefore fails here. Cohorts are compared as
// text, so "5,3,10,15,50" is one value, not five. The first pair must log "AB Cohort
// ads_banner_min_level, 0".
TEST_F(TarnAnalyticsWrapperTest, TheCohortReportNamesEveryBuiltInRemoteKeyInOrder) {
    LogCapture log;
    TarnAnalyticsWrapper::AbCohort();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ads_banner_min_level", "0"},
        {"ads_int_min_level", "1"},
        {"ads_interopen_cooldown_inters", "30"},
        {"ads_int_cooldown_int", "60"},
        {"ads_interopen_app_resume", "0"},
        {"ads_interopen_cooldown", "90"},
        {"ads_interopen_delay", "2"},
        {"ads_rv_cooldown_inters", "60"},
        {"feature_no_internet", "0"},
        {"test_options_title", "Default Remotes"},
        {"rateus_show", "5,3,10,15,50"}};
    const auto lines = AnalyticsLines();
    // Both sizes are asserted, not just expected, since the loop below indexes the two lists up to
    // `expected.size()`.
    ASSERT_EQ(lines.size(), expected.size());
    const auto logged = log->Lines(LogType::Warning);
    ASSERT_EQ(logged.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i]["experiment_name"], expected[i].first);
        EXPECT_EQ(lines[i]["cohort"], expected[i].second);
        EXPECT_EQ(logged[i], "AB Cohort " + expected[i].first + ", " + expected[i].second);
    }
}

TEST_F(TarnAnalyticsWrapperTest, RecordsCarryTheGamesValues) {
    // Not passed to the reward call below, yet it must turn up as the placement of the first
    // record.
    AdManager::SetPlacement("timed_chest");
    TarnAnalyticsWrapper::RewardVideoCollect("reduce_timed_chest", 4, {});
    RewardContainer granted;
    // The outer braces fill the optional, the next pair the list and the innermost one entry of
    // name and amount.
    granted.currenciesReceived = {{{"DOG_TAG_GREY", 25}}};
    granted.itemsReceived = {{{"magnet", 1}}};
    TarnAnalyticsWrapper::RewardVideoCollect("magnet", 2, granted);
    AnalyticsProduct oneNuke;
    oneNuke.items.push_back({"nuke", "soft", 1});
    // What was received comes first and what was spent second, followed by the placement. The nuke
    // therefore lands under "received", and the empty product under "spent".
    TarnAnalyticsWrapper::EconomyEvent(oneNuke, {}, "nuke", "", "");
    TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Info, "ErrorEvent Test");
    TarnAnalyticsWrapper::LevelComplete(3, 1, "ProgressionLevel", "Canyon");
    TarnAnalyticsWrapper::ShopEntered();

    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 6u);
    // An empty product still has both keys, each with an empty array, so readers of the record
    // need not handle a missing list.
    const json empty = {{"virtual_currencies", json::array()}, {"items", json::array()}};
    EXPECT_EQ(lines[0]["placement"], "timed_chest");
    EXPECT_EQ(lines[0]["reward"], (json{{"name", "reduce_timed_chest"}, {"product", empty}}));
    // Reward entries carry no type of their own: a currency is written as "Soft" and an item with
    // an empty type.
    EXPECT_EQ(lines[1]["reward"]["product"],
              (json{{"virtual_currencies",
                     {{{"name", "DOG_TAG_GREY"}, {"type", "Soft"}, {"amount", 25}}}},
                    {"items", {{{"name", "magnet"}, {"type", ""}, {"amount", 1}}}}}));
    EXPECT_EQ(lines[2]["received"]["items"][0],
              (json{{"name", "nuke"}, {"type", "soft"}, {"amount", 1}}));
    EXPECT_EQ(lines[2]["spent"], empty);
    EXPECT_EQ(lines[2]["placement"], "nuke");
    EXPECT_EQ(lines[3]["error_type"], "Info");
    // The mission number becomes text in the record, while the attempt stays a number.
    EXPECT_EQ(lines[4]["mission_id"], "3");
    EXPECT_EQ(lines[4]["attempt"], 1);
    EXPECT_EQ(lines[5]["shop_id"], "Shop_1");
}

// Every operation's stand-in line, written out whole: fields and their order.
TEST_F(TarnAnalyticsWrapperTest, EachOperationWritesItsLineAgainstTheGolden) {
    // Reaches the reward video record only: the economy line has the placement from its own
    // argument, and the purchase line says "General".
    AdManager::SetPlacement("timed_chest");
    AnalyticsProduct nuke;
    nuke.items.push_back({"nuke", "soft", 1});
    RewardContainer magnet;
    magnet.currenciesReceived = {{{"DOG_TAG_GREY", 25}}};
    magnet.itemsReceived = {{{"magnet", 1}}};
    InAppPurchasedReceivedItemContainer pack;
    pack.itemsReceived = {{{"nuke", 10}, {"plane", 10}}};
    // Makes the currency list present but empty, as opposed to absent; the record shows it as an
    // empty array.
    pack.currenciesReceived.emplace();

    // Sixteen calls follow but the golden list has fourteen lines, because `Init` and `HeartBeat`
    // are expected to write nothing.
    TarnAnalyticsWrapper::Init();
    TarnAnalyticsWrapper::HeartBeat();
    TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Critical, "Level load failed");
    // Takes no attempt number, so its record has a null attempt where the other mission events
    // have a number.
    TarnAnalyticsWrapper::LevelStart(1, "ProgressionLevel", "Canyon");
    TarnAnalyticsWrapper::LevelStep(2, 3, "ProgressionLevel", "Dunes");
    TarnAnalyticsWrapper::LevelComplete(2, 4, "ProgressionLevel", "Dunes");
    TarnAnalyticsWrapper::LevelFail(5, 1, "ProgressionLevel", "Ridge");
    // The last argument must leave no trace in the record, which is why it has a text that would
    // be easy to spot.
    TarnAnalyticsWrapper::EconomyEvent({}, nuke, "Nuke", "", "ignored");
    // "Tent" is used twice, as the name of the reward and as the single item in its product.
    TarnAnalyticsWrapper::LevelUp("building_upgrade", "Tent", "upgrade", 1);
    TarnAnalyticsWrapper::RewardVideoCollect("magnet", 2, magnet);
    TarnAnalyticsWrapper::FeatureUnlocked("building_unlocked", "Tent");
    TarnAnalyticsWrapper::ShopEntered();
    TarnAnalyticsWrapper::ProductViewed("starter_pack", "Starter Pack");
    // The 3 is written as mission id "3", and the final 1 comes out as a mission attempt of 2.
    TarnAnalyticsWrapper::PowerUp("nuke", 3, 1);
    TarnAnalyticsWrapper::Achievement();
    // The record takes the numeric price and the currency code, 2.5 and USD; the display text
    // "$2.50" does not appear in it.
    TarnAnalyticsWrapper::InAppPurchase("starter_pack", StoreProduct{"starter_pack", "$2.50", 2.5, "USD", {}},
                                        pack);

    // Adjacent literals join into one string, so a comma marks the end of a record, not the end of
    // a source line. Leaving one out would merge two records and make the size check fail.
    const std::vector<std::string> golden = {
        R"({"event":"error","frame":0,"error_type":"Critical","message":"Level load failed"})",
        R"({"event":"mission_started","frame":0,"mission_type":"ProgressionLevel",)"
        R"("mission_name":"Canyon","mission_id":"1","attempt":null,"is_gameplay":true})",
        R"({"event":"mission_step","frame":0,"mission_type":"ProgressionLevel",)"
        R"("mission_name":"Dunes","mission_id":"2","attempt":3,"is_gameplay":true})",
        R"({"event":"mission_completed","frame":0,"mission_type":"ProgressionLevel",)"
        R"("mission_name":"Dunes","mission_id":"2","attempt":4,"is_gameplay":true})",
        R"({"event":"mission_failed","frame":0,"mission_type":"ProgressionLevel",)"
        R"("mission_name":"Ridge","mission_id":"5","attempt":1,"is_gameplay":true})",
        R"({"event":"economy","frame":0,"transaction_name":"",)"
        R"("spent":{"virtual_currencies":[],"items":[{"name":"nuke","type":"soft","amount":1}]},)"
        R"("received":{"virtual_currencies":[],"items":[]},"placement":"Nuke"})",
        R"({"event":"level_up","frame":0,"name":"building_upgrade","reward":{"name":"Tent",)"
        R"("product":{"virtual_currencies":[],"items":[{"name":"Tent","type":"upgrade","amount":1}]}}})",
        R"({"event":"reward_video_collected","frame":0,"placement":"timed_chest",)"
        R"("reward":{"name":"magnet","product":{"virtual_currencies":[{"name":"DOG_TAG_GREY",)"
        R"("type":"Soft","amount":25}],"items":[{"name":"magnet","type":"","amount":1}]}},"level":2})",
        R"({"event":"feature_unlocked","frame":0,"feature_name":"building_unlocked",)"
        R"("feature_type":"Tent"})",
        R"({"event":"shop_entered","frame":0,"shop_name":"Shop","shop_id":"Shop_1",)"
        R"("shop_type":"Items"})",
        R"({"event":"product_viewed","frame":0,"product_id":"starter_pack",)"
        R"("product_name":"Starter Pack"})",
        R"({"event":"power_up","frame":0,"mission_id":"3","mission_type":"Level",)"
        R"("power_up_name":"nuke","mission_attempt":2})",
        R"({"event":"achievement","frame":0})",
        R"({"event":"in_app_purchase","frame":0,"transaction_name":"starter_pack",)"
        R"("spent":{"real_currency":{"currency_code":"USD","amount":2.5},"virtual_currencies":[],)"
        R"("items":[]},"received":{"virtual_currencies":[],"items":[{"name":"nuke","type":"",)"
        R"("amount":10},{"name":"plane","type":"","amount":10}]},"placement":"General"})",
    };
    const std::vector<std::string> lines = RawLines();
    // Stops before the loop on a count mismatch, since indexing past the shorter list would be
    // undefined.
    ASSERT_EQ(lines.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i) {
        EXPECT_EQ(lines[i], golden[i]) << "line " << i;
    }
}

// Covers absent lists, where the golden test has filled ones, and shows that a second
// `SetPlacement` replaces the first.
TEST_F(TarnAnalyticsWrapperTest, ARewardWithBothListsAbsentIsAnEmptyProductAtTheLastPlacement) {
    AdManager::SetPlacement("level_completed");
    AdManager::SetPlacement("open_chest_now");
    const RewardContainer nothing;
    // These two check the premise: if a default container ever held empty lists instead of none,
    // the test would no longer cover the absent case.
    ASSERT_FALSE(nothing.itemsReceived.has_value());
    ASSERT_FALSE(nothing.currenciesReceived.has_value());
    TarnAnalyticsWrapper::RewardVideoCollect("open_chest_now", 7, nothing);
    const std::vector<std::string> lines = RawLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              R"({"event":"reward_video_collected","frame":0,"placement":"open_chest_now",)"
              R"("reward":{"name":"open_chest_now","product":{"virtual_currencies":[],)"
              R"("items":[]}},"level":7})");
}

}  // namespace
}  // namespace sv
