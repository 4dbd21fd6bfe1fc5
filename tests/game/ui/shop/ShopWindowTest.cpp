/*
 * Builds the lobby's shop screen from its registered template, fills it through
 * ShopScreensView::Init and checks what the tiles show and what a tap on them raises. The fixture
 * points the view's callbacks at one list, so a test can compare a run of taps with the expected
 * actions in order. Tiles are found by object name, which is the IapId of their pack, and pressed
 * through UIDriver. Time comes from two places: the fake clock decides when a timed pack is due,
 * while stepped engine frames give the views the chance to notice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/data/screens/LobbyScreens.h"
#include "game/ui/game/ShopScreensView.h"
#include "game/ui/items/ProductItemTemplates.h"
#include "game/ui/popups/ShopTemplates.h"
#include "game/ui/shop/AlertView.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopPackRefreshView.h"
#include "game/ui/shop/ShopPackUsesView.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/shop/ShopOfferView.h"
#include "framework/screen/ScreenResources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/rendering/RenderingManifests.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/store/IClock.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

// Kept in seconds; the fixture multiplies it by 1000 for FakeClock, which starts from
// milliseconds.
constexpr std::int64_t kNow = 1'800'000'000;

ProductItem Item(ProductType type, std::int64_t amount, std::optional<std::int32_t> target = std::nullopt) {
    ProductItem item;
    item.Type = type;
    item.Amount = amount;
    item.Target = target;
    return item;
}

// Cost and price are independent inputs: a Bucks pack may carry both, and the tile picks which one
// to show. The index is the pack's position in ShopPackDatas, so keep the two in step when adding
// records.
ShopPackTileData Pack(std::int32_t index, std::string id, ProductItem product, TransactionType transaction,
                      std::int32_t cost = 0, std::string price = "") {
    ShopPackTileData data;
    data.Index = index;
    data.IapId = std::move(id);
    data.Product = product;
    data.TransactionType = transaction;
    data.Cost = cost;
    data.Price = std::move(price);
    return data;
}

// What the panel raised, in order.
using Raised = std::variant<std::string, std::pair<std::int64_t, ProductItem>, ProductItem>;

// The lobby's shop screen as its template builds it, filled by hand: its panel raises into
// `raised` what the mediator would turn into purchases.
class ShopWindowTest : public UITest {
protected:
    // Sprites and templates are registered before the screen is instantiated, because the screen
    // and the tiles it builds later are looked up among them. The callbacks and the clock go in
    // last but before any Init, so no tile is ever filled against another clock.
    void SetUp() override {
        UITest::SetUp();
        RegisterSpriteManifest();
        RegisterProductItemTemplates();
        RegisterShopTemplates();
        GameObject* screen = Object::Instantiate(
            Resources::Load<GameObject>(ScreenTemplatePath(std::string(LobbyScreens::Shop))), root);
        view = screen->GetComponent<ShopScreensView>();
        // Offers and store packs both arrive as plain strings, so the prefixes keep the two
        // callbacks apart in the list.
        view->OnSpecialOfferClicked = [this](const std::string& id) { raised.emplace_back("offer " + id); };
        view->OnProductPurchased = [this](const std::string& id, PurchaseType type) {
            raised.emplace_back((type == PurchaseType::Shop ? "shop " : "other ") + id);
        };
        // Only this callback stores a pair, so a Bucks purchase cannot be mistaken for a claim of
        // the same item, which is stored bare.
        view->OnBucksProductPurchased = [this](std::int64_t cost, const ProductItem& item) {
            raised.emplace_back(std::make_pair(cost, item));
        };
        view->OnTimedClaimPurchased = [this](const ProductItem& item) { raised.emplace_back(item); };
        panel().clock = clock;
    }
    ShopWindow& panel() const { return *view->shopWindow; }
    // Searches the tiles now on the panel and skips empty references. A missing name throws, which
    // gtest reports as a failure of the running test, so callers can use the reference without a
    // check.
    ShopPack& Tile(const std::string& name) const {
        for (const Ref<ShopPack>& pack : panel().packs) {
            if (pack && pack->gameObject()->name() == name) {
                return *pack;
            }
        }
        throw std::runtime_error("no tile " + name);
    }
    static void TapTile(const ShopPack& pack) { UIDriver::Tap(*pack.actionButton->gameObject()); }
    // Steps whole frames of a sixtieth of a second. Adding 0.5 before the cast rounds to the
    // nearest frame instead of cutting down: 0.6 s gives 36 frames even if the product lands just
    // under 36.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Engine::Step(1.0f / 60.0f);
        }
    }

    // Shared with the panel, so advancing it here moves the time the tiles see.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kNow * 1000);
    ShopScreensView* view = nullptr;
    std::vector<Raised> raised;
};

// The same five records are shown twice, first with the remove-ads pack on sale and then owned.
// When it is owned its tile is left out but its record stays, so free_bucks becomes the first tile
// while still belonging to record 1. Finding a record by tile position would then raise the wrong
// product for every tile.
TEST_F(ShopWindowTest, EachKindOfTileRaisesItsActionAndAnOwnedRemoveAdsPackLeavesTheOthersTheirRecords) {
    const ProductItem free = Item(ProductType::Bucks, 50);
    const ProductItem chest = Item(ProductType::Chest, 1, 2);
    const ProductItem rewarded = Item(ProductType::Bucks, 100);
    ShopPanelData data;
    // Enough for the chest at 150, so its tap raises a purchase and not the alert.
    data.BucksCount = 400;
    data.ShopPackDatas = {
        Pack(0, "no_ads", Item(ProductType::RemoveAds, 1), TransactionType::IAP, 0, "$2.99"),
        Pack(1, "free_bucks", free, TransactionType::Free),
        Pack(2, "rare_chest", chest, TransactionType::Bucks, 150),
        Pack(3, "small_bucks", Item(ProductType::Bucks, 250), TransactionType::IAP, 0, "$1.99"),
        Pack(4, "rewarded_bucks", rewarded, TransactionType::RewardedAd),
    };
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "no ads owned" : "no ads on sale");
        data.ShowRemoveAds = !owned;
        raised.clear();
        view->Init(data);
        std::vector<std::string> tiles;
        for (const Ref<ShopPack>& pack : panel().packs) {
            tiles.push_back(pack->gameObject()->name() + " " + pack->Prefab);
        }
        // The product can outrank the transaction: no_ads and small_bucks are both IAP packs, yet
        // remove-ads gets a prefab of its own.
        std::vector<std::string> expected{"free_bucks FreePack", "rare_chest CurrencyPack_Bucks",
                                          "small_bucks CurrencyPack_IAP", "rewarded_bucks AdPack"};
        if (!owned) {
            expected.insert(expected.begin(), "no_ads RemoveAd");
        }
        EXPECT_EQ(tiles, expected);
        EXPECT_EQ(panel().packDatas.size(), 5u) << "the records stay whole";

        for (const char* name : {"free_bucks", "rare_chest", "small_bucks", "rewarded_bucks"}) {
            TapTile(Tile(name));
        }
        // Free and rewarded packs raise the bare item, a Bucks pack raises its cost with the item,
        // and a store pack raises only its id.
        const std::vector<Raised> actions{free, std::make_pair(std::int64_t{150}, chest),
                                          std::string("shop small_bucks"), rewarded};
        EXPECT_EQ(raised, actions);
        if (!owned) {
            raised.clear();
            TapTile(Tile("no_ads"));
            EXPECT_EQ(raised, std::vector<Raised>{std::string("shop no_ads")});
        }
    }
    // A tap on a record the panel does not have does nothing.
    raised.clear();
    // With five records the valid indices are 0 to 4, so these two calls probe just past each end.
    panel().OnShopPackClicked(5);
    panel().OnShopPackClicked(-1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ShopWindowTest, ATileShowsItsCostInBucksOrElseItsPriceAndItsIconByNumber) {
    ShopPanelData data;
    data.ShopPackDatas = {Pack(0, "chest", Item(ProductType::Chest, 1, 2), TransactionType::Bucks, 150, "Buy"),
                          Pack(1, "gift", Item(ProductType::Chest, 1, 3), TransactionType::Bucks, 0, "Buy")};
    // The icon number is set apart from the product's own target, which is 2 here; the sprite
    // checked below is Chest1, so IconTarget wins.
    data.ShopPackDatas[0].IconTarget = 1;
    view->Init(data);
    // A cost of 150 hides the price text "Buy"; a cost of 0 falls back to it, although both packs
    // are paid in Bucks.
    EXPECT_EQ(Tile("chest").price->text(), "150");
    EXPECT_EQ(Tile("gift").price->text(), "Buy");
    EXPECT_EQ(Tile("chest").icon->sprite(), Resources::Load<SpriteAsset>("Textures/ShopPacks/Chest1")->sprite);
    EXPECT_EQ(Tile("chest").amount->text(), "1");
}

// The pack costs 150 and the player has 100, so the tile itself stops the purchase and shows its
// alert.
TEST_F(ShopWindowTest, TooFewBucksShowTheAlertForASecondOfRealTimeAndASecondTapStartsItAgain) {
    ShopPanelData data;
    data.BucksCount = 100;
    data.ShopPackDatas = {Pack(0, "chest", Item(ProductType::Chest, 1, 2), TransactionType::Bucks, 150)};
    view->Init(data);
    AlertView& alert = *Tile("chest").alertView;
    Time::SetTimeScale(0.0f);  // the paused in-level shop: the alert still goes
    TapTile(Tile("chest"));
    EXPECT_TRUE(raised.empty()) << "the service never hears of it";
    EXPECT_TRUE(alert.gameObject()->activeSelf());
    EXPECT_EQ(alert.alertText->text(), "Not enough Bucks!");
    Run(0.6f);
    TapTile(Tile("chest"));
    Run(0.6f);
    EXPECT_TRUE(alert.gameObject()->activeSelf()) << "1.2 s after the first tap, 0.6 s after the second";
    // This makes 1.1 s since the second tap, past the one second the alert stays up.
    Run(0.5f);
    EXPECT_FALSE(alert.gameObject()->activeSelf());
    EXPECT_FALSE(alert.IsActive);
    Time::SetTimeScale(1.0f);
}

// Checks both halves of a timed tile: the countdown text comes from the clock, while the switch to
// claimable happens in an update that runs on scaled time.
TEST_F(ShopWindowTest, ATimedTileTurnsClaimableWithinASecondOfItsMomentButNotWhileTheGameIsPaused) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "in a level, paused" : "in the lobby");
        ShopPanelData data;
        ShopPackTileData claim = Pack(0, "free_bucks", Item(ProductType::Bucks, 50), TransactionType::Free);
        // Taken from the clock on each pass, since the first pass has already moved it on by 65 s.
        // The wait of 65 s reads as "1m 5s".
        claim.RefreshTime = clock->LocalNowSeconds() + 65;
        claim.MaxUses = 3;
        data.ShopPackDatas = {claim};
        view->Init(data);
        const ShopPackRefreshView& refresh = *Tile("free_bucks").RefreshView;
        EXPECT_EQ(refresh.refreshTime->text(), "1m 5s");
        EXPECT_FALSE(refresh.activeButton->activeSelf());
        EXPECT_TRUE(refresh.inactiveButton->activeSelf());
        // No uses are offered while the tile is waiting; the full MaxUses of 3 appears only once
        // it turns claimable.
        EXPECT_EQ(Tile("free_bucks").UsesView->uses->text(), "Uses left: 0");

        Time::SetTimeScale(paused ? 0.0f : 1.0f);
        clock->AdvanceSeconds(65.0);
        // The clock is already past the moment, so these 63 frames only have to cover one
        // once-a-second check.
        Run(1.05f);
        EXPECT_EQ(refresh.active, !paused);
        if (paused) {
            Run(3.0f);
            EXPECT_FALSE(refresh.active) << "nothing moves at a time scale of 0";
            Time::SetTimeScale(1.0f);
            // The clock is not advanced again: the tile was due all along and needed only scaled
            // time to pass.
            Run(1.05f);
        }
        EXPECT_TRUE(refresh.active);
        EXPECT_TRUE(refresh.activeButton->activeSelf());
        EXPECT_FALSE(refresh.inactiveButton->activeSelf());
        EXPECT_EQ(Tile("free_bucks").UsesView->uses->text(), "Uses left: 3");
    }
}

// A CombinedOffer has two product slots. Three products fill both and the third, the Plane, is not
// shown; a single product leaves the second slot hidden, not removed.
TEST_F(ShopWindowTest, AnOfferShowsAsManyProductsAsItHasSlotsAndItsButtonNamesTheOffer) {
    ShopPanelData data;
    data.TopOffers = {{"offer_combined", "CombinedOffer", "$4.99",
                       {Item(ProductType::Bucks, 300), Item(ProductType::Nuke, 5), Item(ProductType::Plane, 2)}}};
    data.BottomOffers = {{"storage_boost", "CombinedOffer", "$0.99", {Item(ProductType::Storage, 1)}}};
    view->Init(data);
    // Top offers come before bottom ones in the list, so index 0 is the $4.99 offer.
    ASSERT_EQ(panel().offers.size(), 2u);
    const SpecialOfferView& three = *panel().offers[0];
    ASSERT_EQ(three.items.size(), 2u);
    EXPECT_TRUE(three.items[0]->gameObject()->activeSelf());
    EXPECT_TRUE(three.items[1]->gameObject()->activeSelf());
    EXPECT_EQ(three.items[1]->icon->sprite(), Resources::Load<SpriteAsset>("Textures/Products/Nuke")->sprite);
    EXPECT_EQ(three.price->text(), "$4.99");
    const SpecialOfferView& one = *panel().offers[1];
    EXPECT_TRUE(one.items[0]->gameObject()->activeSelf());
    EXPECT_FALSE(one.items[1]->gameObject()->activeSelf());
    EXPECT_TRUE(one.productList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(one.productList[1]->gameObject()->activeSelf());

    UIDriver::Tap(*one.purchaseButton->gameObject());
    EXPECT_EQ(raised, std::vector<Raised>{std::string("offer storage_boost")});
    // A refill replaces the tiles; the old ones hear nothing more.
    const Ref<ButtonBase> old = one.purchaseButton;
    view->Init(data);
    // One frame passes before the check, after which a reference to a destroyed button tests
    // false. The count below shows that the new offers replaced the old ones and were not added to
    // them.
    Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(old);
    EXPECT_EQ(panel().offers.size(), 2u);
}

}  // namespace
}  // namespace sv
