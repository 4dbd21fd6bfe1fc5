/*
 * Drives the shop panel, in a level and in the lobby, against a fake shop service with a fixed set
 * of rows. The fake reads balances and store prices from the real model each time the panel asks
 * for data and counts those calls, so a test can tell whether an event refilled the panel. Taps go
 * through the real buttons, and their effect is read from the purchase signals, the model and the
 * panel's texts. Pausing, the ad banner and the analytics event are checked around opening and
 * closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/meta/ProductStrings.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/meta/shop/ShopService.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/game/ShopScreensView.h"
#include "game/ui/shop/AlertView.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopOfferView.h"
#include "tests/game/ui/popups/OffersScreenTest.h"

namespace sv::test {
namespace {

// The shop's own rules on the counters, with three rows: a store pack priced by the store, a
// bucks pack of two nukes for 50 and a special offer.
class ThreeRowShop : public ShopService {
public:
    static ProductItem Item(ProductType type, std::int64_t amount) {
        ProductItem item;
        item.Type = type;
        item.Amount = amount;
        return item;
    }
    static constexpr std::int32_t kBucksPrice = 50;

    // Built anew on each call, so a changed balance or price shows up only after the next refresh.
    // Tests compare refreshes with a value taken after opening, because opening the panel already
    // asks for data.
    ShopPanelData GetShopData() override {
        ++refreshes;
        // The counters as the shop shows them, and three rows of this test's own.
        ShopPanelData data;
        data.ShowRemoveAds = !iapModel->HasNoAdsPurchased();
        data.BucksCount = static_cast<std::int32_t>(iapModel->GetBucks());
        data.VideoTicketCount = iapModel->GetVideoCouponCount();
        const auto product = iapModel->FindProductData(ProductStrings::BUCKS_PACK1);
        ShopPackTileData storePack;
        storePack.IapId = ProductStrings::BUCKS_PACK1;
        // A product the model cannot find leaves the price empty; a later refresh fills it in once
        // the store knows it.
        storePack.Price = product ? product->priceText : "";
        storePack.Product = Item(ProductType::Bucks, 100);
        storePack.TransactionType = TransactionType::IAP;
        storePack.IconTarget = 2;
        data.ShopPackDatas.push_back(storePack);
        ShopPackTileData bucksPack;
        // The pack's position in ShopPackDatas, which TapRow also uses as its row number. The pack
        // has no store id, as it is paid from the balance.
        bucksPack.Index = 1;
        bucksPack.Product = Item(ProductType::Nuke, 2);
        bucksPack.TransactionType = TransactionType::Bucks;
        bucksPack.Cost = kBucksPrice;
        data.ShopPackDatas.push_back(bucksPack);
        data.BottomOffers.push_back({ProductStrings::COMBINED_OFFER, "CombinedOffer", "$9.99",
                                     {Item(ProductType::Bucks, 300), Item(ProductType::Nuke, 5)}});
        return data;
    }
    int refreshes = 0;
};

class ShopScreensTest : public OffersScreenTest {
protected:
    // Swapped in before the level starts, so the panel is filled by this shop from its first
    // opening.
    void BindFakes(MVCContext& app) override { Replace<ShopService>(app, shop); }

    ShopScreensView* Open(std::string_view key = GameScreens::Shop) {
        return OpenScreen<ShopScreensView>(key);
    }
    ShopWindow& Panel(ShopScreensView& view) const { return *view.shopWindow; }
    // Row 0 and 1 are the packs, row 2 the offer.
    static void TapRow(ShopScreensView& view, std::size_t row) {
        // Rows run through the packs first and then the offers: with two packs and one offer, row
        // 2 becomes offers[0]. The bound is checked before either list is indexed.
        const ShopWindow& panel = *view.shopWindow;
        const std::size_t packs = panel.packs.size();
        ASSERT_LT(row, packs + panel.offers.size());
        ButtonBase* button = row < packs ? panel.packs[row]->actionButton.get()
                                         : panel.offers[row - packs]->purchaseButton.get();
        ASSERT_NE(button, nullptr);
        UIDriver::Tap(*button->gameObject());
    }
    static std::size_t ShopEnteredCount() {
        std::size_t count = 0;
        for (const auto& line : AnalyticsLines()) {
            // The object check comes first because value() throws on JSON that is not an object.
            // The sum covers everything logged so far, so callers compare it with an earlier
            // count.
            count += line.is_object() && line.value("event", "") == "shop_entered";
        }
        return count;
    }

    std::shared_ptr<ThreeRowShop> shop = std::make_shared<ThreeRowShop>();
};

TEST_F(ShopScreensTest, TheLevelShopPausesHidesTheBannerAndTheCloseOrTheLastFlagClosesIt) {
    // The banner is switched on first; otherwise finding it hidden, and later back, would prove
    // nothing.
    AdManager::SetBannerVisibleNow(true);
    const std::size_t entered = ShopEnteredCount();
    ShopScreensView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ShopEnteredCount(), entered + 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(AdManager::IsBannerVisible());
    EXPECT_TRUE(Shown(Panel(*view).closeBtn));
    EXPECT_EQ(Panel(*view).packs.size(), 2u);
    EXPECT_EQ(Panel(*view).offers.size(), 1u);
    Tap(Panel(*view).closeBtn);
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::Shop), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(AdManager::IsBannerVisible());

    // The second opening ends without a tap: capturing the last flag must close the shop and also
    // release its pause hold, or the level would stay frozen.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ShopEnteredCount(), entered + 2);
    Get<GameplaySignals>()->OnLastEnemyFlagCaptured.Dispatch();
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::Shop), nullptr);
    EXPECT_FALSE(GamePause::IsHeldBy(ShopScreensMediator::kPauseHold));
}

TEST_F(ShopScreensTest, APackTapDuringAPurchaseSendsNothingAndOffersGoAsOffers) {
    ShopScreensView* view = Open();
    ASSERT_NE(view, nullptr);
    SignalSpy clicks(Get<IAPSignals>()->OnPurchaseClick);
    // The flag is static and shared by the whole process. While it is set the tap is swallowed,
    // not queued, so the count after both later taps is 2 and not 3.
    IAPModel::tempIsLastPurchaseInProgress = true;
    TapRow(*view, 0);
    EXPECT_EQ(clicks.count(), 0u);
    IAPModel::tempIsLastPurchaseInProgress = false;
    TapRow(*view, 0);
    TapRow(*view, 2);
    ASSERT_EQ(clicks.count(), 2u);
    // Both rows carry a store id, but the pack is sent as a Shop purchase and the offer as an
    // Offer.
    EXPECT_EQ(clicks.calls[0], std::make_tuple(std::string(ProductStrings::BUCKS_PACK1), PurchaseType::Shop));
    EXPECT_EQ(clicks.calls[1], std::make_tuple(std::string(ProductStrings::COMBINED_OFFER), PurchaseType::Offer));
}

TEST_F(ShopScreensTest, ABucksBuyTheBalanceCannotPayChangesNothingAndAPaidOneRefreshes) {
    IIAPModel& model = *Get<IIAPModel>();
    // 30 is below the pack's price of 50, so the tap must raise the alert and leave balance, text
    // and refresh count alone.
    model.SetBucks(30);
    const std::int32_t nukes = model.GetFreeNukeCount();
    ShopScreensView* view = Open();
    ASSERT_NE(view, nullptr);
    const int refreshes = shop->refreshes;
    TapRow(*view, 1);
    EXPECT_EQ(shop->refreshes, refreshes);
    EXPECT_EQ(model.GetBucks(), 30);
    EXPECT_EQ(Panel(*view).bucksAmount->text(), "30");
    const AlertView* alert = Panel(*view).packs[1]->alertView.get();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->IsActive);
    EXPECT_EQ(alert->alertText->text(), "Not enough Bucks!");

    // The panel counts the bucks it was last filled with.
    model.SetBucks(120);
    // Refills the panel so that it knows the new balance before the tap; without it the panel
    // would still count 30 and refuse.
    Get<GlobalSignals>()->UpdateVisuals.Dispatch(UpdateVisualEventType::TimedClaim);
    TapRow(*view, 1);
    // One refresh comes from the timed claim and one from the purchase. The balance goes from 120
    // to 70 and the pack adds its two nukes.
    EXPECT_EQ(shop->refreshes, refreshes + 2);
    EXPECT_EQ(model.GetBucks(), 70);
    EXPECT_EQ(model.GetFreeNukeCount(), nukes + 2);
    EXPECT_EQ(Panel(*view).bucksAmount->text(), "70");
}

TEST_F(ShopScreensTest, TheLobbyShopNeverPausesNeverTouchesTheBannerAndHasNoClose) {
    // Shown beforehand, so that both opening and closing the lobby shop can be seen to leave it
    // alone.
    AdManager::SetBannerVisibleNow(true);
    ShopScreensView* view = Open(LobbyScreens::Shop);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isLobby);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(AdManager::IsBannerVisible());
    EXPECT_FALSE(Shown(Panel(*view).closeBtn));
    ExpectGolden(LobbyScreens::Shop);
    Close(LobbyScreens::Shop);
    EXPECT_TRUE(AdManager::IsBannerVisible());
}

TEST_F(ShopScreensTest, TheStoresStartAndTimedClaimsRefreshThePanelWithPrices) {
    ShopScreensView* view = Open();
    ASSERT_NE(view, nullptr);
    ExpectGolden(GameScreens::Shop);
    // Set after the panel was filled, so the new price can reach the row only through a refresh.
    purchases->SetPrice(ProductStrings::BUCKS_PACK1, 0.99, "$0.99");
    const int refreshes = shop->refreshes;
    Get<IAPSignals>()->OnPurchaseManagerInit.Dispatch();
    EXPECT_EQ(shop->refreshes, refreshes + 1);
    // The same signal carries other kinds of update; a chest update must not rebuild the rows.
    Get<GlobalSignals>()->UpdateVisuals.Dispatch(UpdateVisualEventType::Chest);
    EXPECT_EQ(shop->refreshes, refreshes + 1) << "only timed claims";
    Get<GlobalSignals>()->UpdateVisuals.Dispatch(UpdateVisualEventType::TimedClaim);
    EXPECT_EQ(shop->refreshes, refreshes + 2);
    // A frame passes before the rows are read, and the pack is looked up again because a refresh
    // may have replaced it.
    Step();
    ASSERT_FALSE(Panel(*view).packs.empty());
    EXPECT_EQ(Panel(*view).packs[0]->price->text(), "$0.99");
}

}  // namespace
}  // namespace sv::test
