#include "game/services/frontends/TarnAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/ProductExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/IPublisherAnalyticsSdk.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

using nlohmann::json;

class PublisherAnalyticsWrapperTest : public test::SdkFixture {};

TEST_F(PublisherAnalyticsWrapperTest, UserStatsSetLevelScoreAndXpAndLogTheirLine) {
    LogCapture log;
    TarnAnalyticsWrapper::SetUserStats(5, 2);
    EXPECT_EQ(Sdk::analytics().playerLevel(), 5);
    EXPECT_EQ(Sdk::analytics().playerScore(), 0);
    EXPECT_EQ(Sdk::analytics().playerXp(), 2);
    EXPECT_EQ(log->Lines(LogType::Warning), std::vector<std::string>{"LOG: Set User Stats 5 , 2"});
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(),
              (json{{"event", "player_stats"}, {"level", 5}, {"score", 0}, {"xp", 2}}));
}

TEST_F(PublisherAnalyticsWrapperTest, TheCohortReportNamesEveryBuiltInRemoteKeyInOrder) {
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
    ASSERT_EQ(lines.size(), expected.size());
    const auto logged = log->Lines(LogType::Warning);
    ASSERT_EQ(logged.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i]["experiment_name"], expected[i].first);
        EXPECT_EQ(lines[i]["cohort"], expected[i].second);
        EXPECT_EQ(logged[i], "AB Cohort " + expected[i].first + ", " + expected[i].second);
    }
}

TEST_F(PublisherAnalyticsWrapperTest, RecordsCarryTheGamesValues) {
    AdManager::SetPlacement("timed_chest");
    TarnAnalyticsWrapper::RewardVideoCollect("reduce_timed_chest", 4, {});
    TarnAnalyticsWrapper::RewardContainer granted;
    granted.currenciesReceived = {{{"DOG_TAG_GREY", 25}}};
    granted.itemsReceived = {{{"magnet", 1}}};
    TarnAnalyticsWrapper::RewardVideoCollect("magnet", 2, granted);
    TarnAnalyticsWrapper::EconomyEvent(ProductExtensions::Nuke(1), {}, "nuke", "", "");
    TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Info, "ErrorEvent Test");
    TarnAnalyticsWrapper::LevelComplete(3, 1, "ProgressionLevel", "Canyon");
    TarnAnalyticsWrapper::ShopEntered();

    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 6u);
    const json empty = {{"virtual_currencies", json::array()}, {"items", json::array()}};
    EXPECT_EQ(lines[0]["placement"], "timed_chest");
    EXPECT_EQ(lines[0]["reward"], (json{{"name", "reduce_timed_chest"}, {"product", empty}}));
    EXPECT_EQ(lines[1]["reward"]["product"],
              (json{{"virtual_currencies",
                     {{{"name", "DOG_TAG_GREY"}, {"type", "Soft"}, {"amount", 25}}}},
                    {"items", {{{"name", "magnet"}, {"type", ""}, {"amount", 1}}}}}));
    EXPECT_EQ(lines[2]["received"]["items"][0],
              (json{{"name", "nuke"}, {"type", "soft"}, {"amount", 1}}));
    EXPECT_EQ(lines[2]["spent"], empty);
    EXPECT_EQ(lines[2]["placement"], "nuke");
    EXPECT_EQ(lines[3]["error_type"], "Info");
    EXPECT_EQ(lines[4]["mission_id"], "3");
    EXPECT_EQ(lines[4]["attempt"], 1);
    EXPECT_EQ(lines[5]["shop_id"], "Shop_1");
}

TEST(ProductExtensionsTest, RecordsByKind) {
    struct Case {
        AnalyticsProduct product;
        const char* name;
        const char* type;
        int amount;
        bool currency;
    };
    const Case cases[] = {
        {ProductExtensions::Nuke(3), "nuke", "soft", 3, false},
        {ProductExtensions::Plane(1), "plane", "soft", 1, false},
        {ProductExtensions::VideoCoupon(2), "videoCoupon", "soft", 2, false},
        {ProductExtensions::SilverTokensCache(4), "silver_token_cache", "soft", 4, false},
        {ProductExtensions::RemoveAds(), "removeAds", "removeAds", 1, false},
        {ProductExtensions::Equipment("Helmet"), "Helmet", "equipment", 1, false},
        {ProductExtensions::Bucks(50), "bucks", "hard", 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& list =
            c.currency ? c.product.virtualCurrencies : std::vector<AnalyticsCurrency>{};
        if (c.currency) {
            ASSERT_EQ(list.size(), 1u);
            EXPECT_TRUE(c.product.items.empty());
            EXPECT_EQ(list[0].name, c.name);
            EXPECT_EQ(list[0].type, c.type);
            EXPECT_EQ(list[0].amount, c.amount);
        } else {
            ASSERT_EQ(c.product.items.size(), 1u);
            EXPECT_TRUE(c.product.virtualCurrencies.empty());
            EXPECT_EQ(c.product.items[0].name, c.name);
            EXPECT_EQ(c.product.items[0].type, c.type);
            EXPECT_EQ(c.product.items[0].amount, c.amount);
        }
    }
}

}  // namespace
}  // namespace sv
