/*
 * Checks how a product item is turned into texture paths, prefab paths and display texts by static
 * functions that need no service instance. The texts are looked up in a term table, so expected
 * strings such as "Scout Helmet x2" depend on its content. Items are written in the order type,
 * amount, target and string target, and the cases run from ordinary items to missing terms and
 * unknown types.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/meta/items/ProductItemExtensions.h"
#include "tests/game/meta/MetaFixture.h"

namespace sv::test {
namespace {

using PIE = ProductItemExtensions;

class ProductItemExtensionsTest : public MetaFixture {};

TEST_F(ProductItemExtensionsTest, IconsAndViewsFollowTheTypeAndTheLocation) {
    // A chest's target becomes part of its icon name, so target 2 gives Chest2, while the
    // equipment item below has target 3 and still gets the plain name.
    EXPECT_EQ(PIE::GetIconPath({ProductType::Chest, 1, 2, "Shop"}), "Textures/Products/Chest2");
    EXPECT_EQ(PIE::GetIconPath({ProductType::Bucks, 500, {}, {}}), "Textures/Products/Bucks");
    EXPECT_EQ(PIE::GetIconPath({ProductType::Equipment, 1, 3, "h_a"}),
              "Textures/Products/Equipment");
    struct Case {
        const char* location;
        const char* view;
    } const cases[] = {
        {"TimedChest", "Prefabs/ProductItems/ProductItem_TimedChest"},
        {"PurchaseSuccess", "Prefabs/ProductItems/ProductItem_PurchaseSuccess"},
        {"OfferWindow", "Prefabs/ProductItems/ProductItem_Default"},
        {"ShopOffer", "Prefabs/ProductItems/ProductItem_Default"},
        {"", "Prefabs/ProductItems/ProductItem_Default"},
    };
    // A location without a view of its own, the empty one included, falls back to the default
    // prefab.
    for (const Case& c : cases) {
        EXPECT_EQ(PIE::GetViewPath(c.location), c.view) << c.location;
    }
}

TEST_F(ProductItemExtensionsTest, NamedAmountsReadTheRewardAndEquipmentTerms) {
    struct Case {
        ProductItem item;
        const char* text;
    } const cases[] = {
        {{ProductType::Magnet, 3, {}, {}}, "Magnet x3"},
        {{ProductType::Bucks, 250, {}, {}}, "Bucks x250"},
        {{ProductType::Nuke, 2, {}, {}}, " x2"},  // the table has no Rewards/Nuke
        {{ProductType::Storage, 1, {}, {}}, "Storage Boost"},
        {{ProductType::SilverTokenCache, 1, {}, {}}, ""},
        {{ProductType::Equipment, 2, 4, "h_a"}, "Scout Helmet x2"},
        {{ProductType::Chest, 1, 2, "Shop"}, "Rare Chest x1"},
        {{ProductType::None, 5, {}, {}}, ""},
        {{ProductType::RemoveAds, 1, {}, {}}, ""},
        {{static_cast<ProductType>(99), 1, {}, {}}, ""},
    };
    // A missing term leaves just the amount, as in " x2" for two nukes, while None, RemoveAds and
    // the value 99 from outside the enum give an empty text.
    for (const Case& c : cases) {
        EXPECT_EQ(PIE::GetNamedProductAmount(c.item), c.text)
            << Enum<ProductType>::ToString(c.item.Type);
    }
    EXPECT_EQ(PIE::GetChestTitle(TimedChestType::Rare), "Rare Chest");
}

TEST_F(ProductItemExtensionsTest, OfferLinesUseThePlacementsTableAndSurviveABadPattern) {
    const auto line = [](const ProductItem& item, ProductItemPlacement placement) {
        return PIE::GetTranslatedProductString(item, placement);
    };
    const ProductItemPlacement mini = ProductItemPlacement::MiniShopOffer;
    EXPECT_EQ(line({ProductType::Bucks, 500, {}, {}}, mini), "500 Bucks!");
    EXPECT_EQ(line({ProductType::Storage, 1, {}, {}}, mini), "Bigger storage");
    EXPECT_EQ(line({ProductType::Chest, 3, 2, "Shop"}, mini), "A 3x chest");
    EXPECT_EQ(line({ProductType::Magnet, 3, {}, {}}, mini), "Magnet x3") << "no term: the name";
    EXPECT_EQ(line({ProductType::Bucks, 500, {}, {}}, ProductItemPlacement::None), "Bucks")
        << "the plain table's term holds no placeholder";

    // A pattern that can't be filled is returned unformatted and logged, so a bad translation
    // spoils one line of text but doesn't throw.
    EXPECT_EQ(line({ProductType::Nuke, 4, {}, {}}, mini), "{1} Nukes") << "shown as it stands";
    EXPECT_TRUE(log->Contains(LogType::Error, "Bad text pattern \"{1} Nukes\""));
}

}  // namespace
}  // namespace sv::test
