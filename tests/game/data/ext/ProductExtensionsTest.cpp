/*
 * Checks how purchased or granted products become analytics records. Product picks a name, a
 * record type and an amount from a ProductItem, while the other builders take theirs more
 * directly. Lines flattens a finished record into comparable rows, so a test can state the whole
 * expected content as one list and notice an extra entry as well as a wrong one.
 */
#include "game/data/ext/ProductExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

// One record line: an item or a virtual currency, with its name, type and amount.
struct Line {
    bool currency;
    std::string name;
    std::string type;
    int amount;
    // Lets EXPECT_EQ compare whole vectors of lines.
    bool operator==(const Line&) const = default;
};

// Currencies come before items in the result, whatever order they were added in. Each call also
// checks that no real currency was set, so the tests get that check without asking for it.
std::vector<Line> Lines(const AnalyticsProduct& product) {
    std::vector<Line> lines;
    for (const auto& c : product.virtualCurrencies) {
        lines.push_back({true, c.name, c.type, c.amount});
    }
    for (const auto& i : product.items) {
        lines.push_back({false, i.name, i.type, i.amount});
    }
    EXPECT_FALSE(product.realCurrency.has_value());
    return lines;
}

// Takes the type as a number so that values without an enumerator, such as 10 and 99, can be
// tested too.
ProductItem Item(std::int32_t type, std::int64_t amount) {
    ProductItem item;
    item.Type = static_cast<ProductType>(type);
    item.Amount = amount;
    return item;
}

// Undefined types keep their number as the name. Some types depart from the plain pattern: a chest
// is named by Target, equipment by StringTarget, Bucks becomes a currency, and Storage reports 1
// although its amount is 9.
TEST(ProductExtensionsTest, EveryProductTypeAndAnUndefinedNumberMakeTheirRecord) {
    ProductItem chest = Item(7, 2);
    chest.Target = 2;
    ProductItem equipment = Item(15, 1);
    equipment.StringTarget = "Helmet_Epic";
    struct Case {
        const char* what;
        ProductItem item;
        Line line;
    };
    const Case cases[] = {
        {"None", Item(0, 3), {false, "None", "soft", 3}},
        {"GoldenToken", Item(1, 3), {false, "golden_tokens", "soft", 3}},
        {"SilverToken", Item(2, 4), {false, "silver_tokens", "soft", 4}},
        {"Nuke", Item(3, 5), {false, "nuke", "soft", 5}},
        {"AirSupport", Item(4, 1), {false, "airSupport", "soft", 1}},
        {"Plane", Item(5, 2), {false, "plane", "soft", 2}},
        {"Magnet", Item(6, 1), {false, "magnet", "soft", 1}},
        {"Chest", chest, {false, "Rare", "chest", 2}},
        {"VideoCoupon", Item(8, 6), {false, "videoCoupon", "soft", 6}},
        {"SupplyDrop", Item(9, 1), {false, "supplyDrop", "soft", 1}},
        {"undefined 10", Item(10, 7), {false, "10", "soft", 7}},
        {"Storage", Item(11, 9), {false, "storage", "soft", 1}},
        {"SilverTokenCache", Item(12, 8), {false, "silver_token_cache", "soft", 8}},
        {"Bucks", Item(13, 250), {true, "bucks", "hard", 250}},
        {"RemoveAds", Item(14, 1), {false, "removeAds", "removeAds", 1}},
        {"Equipment", equipment, {false, "Helmet_Epic", "equipment", 1}},
        {"undefined 99", Item(99, 1), {false, "99", "soft", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lines(ProductExtensions::Product(c.item)), std::vector<Line>{c.line});
    }
}

// The chest item leaves Target at its default, which gives the name None. The direct builder takes
// the chest type itself.
TEST(ProductExtensionsTest, AChestWithoutTargetIsNamedAfterValueZero) {
    EXPECT_EQ(Lines(ProductExtensions::Product(Item(7, 1))),
              (std::vector<Line>{{false, "None", "chest", 1}}));
    EXPECT_EQ(Lines(ProductExtensions::Chest(TimedChestType::Epic, 3)),
              (std::vector<Line>{{false, "Epic", "chest", 3}}));
}

TEST(ProductExtensionsTest, AnAmountPast32BitsIsHeldAtTheEdgeNotWrapped) {
    LogCapture log;
    // The shift binds before the or, giving 4294967301, whose low 32 bits are 5. A plain narrowing
    // would therefore report a believable 5 instead of the limit 2147483647.
    const std::int64_t huge = std::int64_t{1} << 32 | 5;  // wraps to 5
    EXPECT_EQ(Lines(ProductExtensions::Product(Item(3, huge))),
              (std::vector<Line>{{false, "nuke", "soft", 2147483647}}));
    EXPECT_EQ(Lines(ProductExtensions::Product(Item(13, -huge))),
              (std::vector<Line>{{true, "bucks", "hard", -2147483647 - 1}}));
    // One error for each of the two amounts that were limited.
    EXPECT_EQ(log->Lines(LogType::Error).size(), 2u);
}

// ProductItem is a builder function here, not the item type. It and ProductVirtualCurrency pass
// name and type through as given, so the capital in "Soft" survives.
TEST(ProductExtensionsTest, TheBuildersNameTheirItems) {
    const std::vector<std::pair<AnalyticsProduct, Line>> cases = {
        {ProductExtensions::Health(2), {false, "health", "soft", 2}},
        {ProductExtensions::HealthBoss(1), {false, "health_boss", "soft", 1}},
        {ProductExtensions::DropBoxOpen(1), {false, "drop_box_open", "soft", 1}},
        {ProductExtensions::DropPod(1), {false, "drop_pod", "soft", 1}},
        {ProductExtensions::DropBox(3), {false, "drop_box", "soft", 3}},
        {ProductExtensions::ProductItem("x", "y", 4), {false, "x", "y", 4}},
        {ProductExtensions::ProductVirtualCurrency("DOG_TAG_GREY", "Soft", 9),
         {true, "DOG_TAG_GREY", "Soft", 9}},
    };
    for (const auto& [product, line] : cases) {
        SCOPED_TRACE(line.name);
        EXPECT_EQ(Lines(product), std::vector<Line>{line});
    }
}

}  // namespace
}  // namespace sv
