/*
 * Sends one event of each listed kind through the local publisher analytics and checks the JSON
 * line that each leaves in its file. A table pairs a call with its expected record. All calls go
 * to one sdk object first, and only then is the file read back and matched by position, so the
 * order of the table is the order of the lines. Two further tests look at the raw text of a line,
 * including its frame number, and at a message holding bytes that JSON text cannot carry as they
 * stand. The fixture resets the engine and points the data folder at a temporary folder before
 * each test.
 */
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

using nlohmann::json;

class PublisherAnalyticsTest : public test::SdkFixture {};

// Serves as the received side of both the economy and the purchase case. It has one item and no
// currencies, so the expected record holds an empty virtual_currencies array rather than leaving
// the key out.
AnalyticsProduct OneNuke() {
    AnalyticsProduct product;
    product.items.push_back({"nuke", "soft", 1});
    return product;
}

TEST_F(PublisherAnalyticsTest, EveryRecordIsOneJsonLineInTheDataFolder) {
    struct Case {
        const char* name;
        std::function<void(IPublisherAnalyticsSdk&)> send;
        // The record without its frame, which the loop adds. In nlohmann::json a braced list
        // becomes an object when each element is a pair that starts with a string, so real lists
        // are spelled out with json::array.
        json expected;
    };
    const Case cases[] = {
        {"mission started",
         [](auto& sdk) {
             // The missing attempt is expected as an explicit null, so the key stays in the
             // record. The other mission cases pass a number in the same place.
             sdk.MissionStarted({"ProgressionLevel", "Desert", "3", std::nullopt, true});
         },
         {{"event", "mission_started"},
          {"mission_type", "ProgressionLevel"},
          {"mission_name", "Desert"},
          {"mission_id", "3"},
          {"attempt", nullptr},
          {"is_gameplay", true}}},
        {"mission step",
         [](auto& sdk) {
             sdk.MissionStep({"ProgressionLevel", "Desert", "3", 2, true});
         },
         {{"event", "mission_step"},
          {"mission_type", "ProgressionLevel"},
          {"mission_name", "Desert"},
          {"mission_id", "3"},
          {"attempt", 2},
          {"is_gameplay", true}}},
        {"mission completed",
         [](auto& sdk) {
             sdk.MissionCompleted({"ProgressionLevel", "Desert", "3", 1, true});
         },
         {{"event", "mission_completed"},
          {"mission_type", "ProgressionLevel"},
          {"mission_name", "Desert"},
          {"mission_id", "3"},
          {"attempt", 1},
          {"is_gameplay", true}}},
        {"mission failed",
         [](auto& sdk) {
             sdk.MissionFailed({"ProgressionLevel", "Desert", "3", 4, true});
         },
         {{"event", "mission_failed"},
          {"mission_type", "ProgressionLevel"},
          {"mission_name", "Desert"},
          {"mission_id", "3"},
          {"attempt", 4},
          {"is_gameplay", true}}},
        {"economy",
         [](auto& sdk) {
             // The empty spent product must still give both of its arrays, but no real_currency
             // key. That key is expected only where a real price is set, as in the purchase case.
             sdk.Economy({"", {}, OneNuke(), "nuke"});
         },
         {{"event", "economy"},
          {"transaction_name", ""},
          {"spent", {{"virtual_currencies", json::array()}, {"items", json::array()}}},
          {"received",
           {{"virtual_currencies", json::array()},
            {"items", json::array({{{"name", "nuke"}, {"type", "soft"}, {"amount", 1}}})}}},
          {"placement", "nuke"}}},
        {"reward video",
         [](auto& sdk) {
             // The reward is a name and a product, so the amounts sit one level deeper than in the
             // economy record, under reward and then product.
             AnalyticsProduct bucks;
             bucks.virtualCurrencies.push_back({"bucks", "Soft", 50});
             sdk.RewardVideoCollected({"shop", {"RewardedBucks", bucks}, 7});
         },
         {{"event", "reward_video_collected"},
          {"placement", "shop"},
          {"reward",
           {{"name", "RewardedBucks"},
            {"product",
             {{"virtual_currencies",
               json::array({{{"name", "bucks"}, {"type", "Soft"}, {"amount", 50}}})},
              {"items", json::array()}}}}},
          {"level", 7}}},
        {"level up",
         [](auto& sdk) {
             sdk.LevelUp("Rank", {"rank", {}});
         },
         {{"event", "level_up"},
          {"name", "Rank"},
          {"reward",
           {{"name", "rank"},
            {"product", {{"virtual_currencies", json::array()}, {"items", json::array()}}}}}}},
        {"feature",
         [](auto& sdk) { sdk.FeatureUnlocked("building_unlocked", "Airport"); },
         {{"event", "feature_unlocked"},
          {"feature_name", "building_unlocked"},
          {"feature_type", "Airport"}}},
        {"shop",
         [](auto& sdk) { sdk.ShopEntered("Shop", "Shop_1", "Items"); },
         {{"event", "shop_entered"},
          {"shop_name", "Shop"},
          {"shop_id", "Shop_1"},
          {"shop_type", "Items"}}},
        {"product viewed",
         [](auto& sdk) { sdk.ProductViewed("starter_pack", "Starter Pack"); },
         {{"event", "product_viewed"},
          {"product_id", "starter_pack"},
          {"product_name", "Starter Pack"}}},
        {"error",
         [](auto& sdk) { sdk.Error(AnalyticsErrorType::Critical, "Level load failed"); },
         {{"event", "error"}, {"error_type", "Critical"}, {"message", "Level load failed"}}},
        {"cohort",
         [](auto& sdk) { sdk.AbCohort("ads_int_min_level", "1"); },
         {{"event", "ab_cohort"}, {"experiment_name", "ads_int_min_level"}, {"cohort", "1"}}},
        {"skill",
         [](auto& sdk) {
             // Both levels are 3 on purpose: the record must repeat what was passed, with no step
             // up worked out between the old and the new level.
             sdk.SkillUpgraded({"Unit 2", "Upgrade Unit", 3, 3});
         },
         {{"event", "skill_upgraded"},
          {"skill_id", "Unit 2"},
          {"skill_name", "Upgrade Unit"},
          {"current_level", 3},
          {"new_level", 3}}},
        {"player stats",
         [](auto& sdk) { sdk.SetPlayerXp(4); },
         {{"event", "player_stats"}, {"level", 0}, {"score", 0}, {"xp", 4}}},
        {"power-up",
         [](auto& sdk) { sdk.PowerUp({"3", "Level", "nuke", 2}); },
         {{"event", "power_up"},
          {"mission_id", "3"},
          {"mission_type", "Level"},
          {"power_up_name", "nuke"},
          {"mission_attempt", 2}}},
        {"achievement", [](auto& sdk) { sdk.Achievement(); }, {{"event", "achievement"}}},
        {"in-app purchase",
         [](auto& sdk) {
             AnalyticsProduct price;
             // 4.5 has an exact binary form, so the float survives the trip through text and
             // equals the double in the expected record. A price such as 4.99f could differ in its
             // last digits.
             price.realCurrency = AnalyticsRealCurrency{"EUR", 4.5f};
             sdk.InAppPurchase({"starter_pack", price, OneNuke(), "General"});
         },
         {{"event", "in_app_purchase"},
          {"transaction_name", "starter_pack"},
          {"spent",
           {{"real_currency", {{"currency_code", "EUR"}, {"amount", 4.5}}},
            {"virtual_currencies", json::array()},
            {"items", json::array()}}},
          {"received",
           {{"virtual_currencies", json::array()},
            {"items", json::array({{{"name", "nuke"}, {"type", "soft"}, {"amount", 1}}})}}},
          {"placement", "General"}}},
    };
    LocalPublisherAnalyticsSdk sdk;
    for (const Case& c : cases) {
        c.send(sdk);
    }
    const auto lines = AnalyticsLines();
    // The loop below indexes cases by the number of lines, so a wrong count has to stop the test
    // here; with more lines than cases it would read past the array.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        json expected = cases[i].expected;
        // No frame is stepped between the engine reset in SetUp and the sends, so all the lines
        // carry frame 0.
        expected["frame"] = 0;
        // Compares parsed values, and json objects keep their keys sorted, so the order of keys in
        // the text is not checked here. The next test does that.
        EXPECT_EQ(lines[i], expected);
    }
    // The xp sent by the player stats case is also kept in the sdk object, not just written out.
    EXPECT_EQ(sdk.playerXp(), 4);
}

// A line tells when in the run it was sent: the frame, first after the event's name.
TEST_F(PublisherAnalyticsTest, ALineCarriesTheFrameItWasWrittenIn) {
    LocalPublisherAnalyticsSdk sdk;
    sdk.Achievement();
    // Two steps after the first event, so the second line must carry frame 2 while the first keeps
    // 0.
    Engine::Step(1.0f / 60.0f);
    Engine::Step(1.0f / 60.0f);
    sdk.ShopEntered("Shop", "Shop_1", "Items");
    // Reads the raw text instead of using AnalyticsLines, because parsing would lose the key order
    // that the two comparisons below depend on.
    std::ifstream file(LocalPublisherAnalyticsSdk::FilePath());
    std::string first;
    std::string second;
    std::getline(file, first);
    std::getline(file, second);
    EXPECT_EQ(first, R"({"event":"achievement","frame":0})");
    EXPECT_EQ(second,
              R"({"event":"shop_entered","frame":2,"shop_name":"Shop","shop_id":"Shop_1",)"
              R"("shop_type":"Items"})");
}

TEST_F(PublisherAnalyticsTest, ATextThatIsNotUtf8StillMakesItsLine) {
    LocalPublisherAnalyticsSdk sdk;
    // The byte 0xff cannot occur in UTF-8, and the space after it ends the hex escape. The newline
    // has to be escaped in the output, or the record would spread over two lines and
    // AnalyticsLines would fail to parse the first.
    sdk.Error(AnalyticsErrorType::Info, std::string("bad \xff byte\nand a newline"));
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["error_type"], "Info");
    // Checks only the tail of the message, which leaves open what stands in for the bad byte but
    // proves that the text after it is kept.
    EXPECT_NE(lines[0]["message"].get<std::string>().find("and a newline"), std::string::npos);
}

}  // namespace
}  // namespace sv
