/*
 * Opens the mini shop pop-up over a booted lobby and follows what it reports to whoever opened it.
 * Opener and pop-up share a MiniShopStatus, passed as the screen parameter: its key picks the
 * entry to sell, its flag says whether a purchase closes the pop-up, and its State carries the
 * outcome back. Tests drive the pop-up by taps, by dispatching the IAP signals, or by calling
 * SetUp with hand-made packs. Screens come and go over frames, so most checks step a few frames
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/meta/MiniShopStatus.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/signals/IAPSignals.h"
#include "game/ui/shop/AlertView.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/universal/MiniShopWindow.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// The id follows from the index, so index 2 gives "pack_2", which is how a test tells which tile
// raised a purchase.
ShopPackTileData Pack(std::int32_t index, TransactionType transaction, ProductType product,
                      std::int32_t cost = 0) {
    ShopPackTileData pack;
    pack.Index = index;
    pack.IapId = "pack_" + std::to_string(index);
    pack.TransactionType = transaction;
    pack.Product = ProductItem{product, 100, std::nullopt, std::nullopt};
    pack.Cost = cost;
    pack.Price = "Buy";
    return pack;
}

class MiniShopTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        BootLobby(3);
    }

    // Makes a new status for each opening and keeps it in the fixture, so the outcome can still be
    // read after the window is gone. It waits at most 10 frames and returns null if no window came
    // up, which is why callers assert on the result first.
    MiniShopWindow* OpenShop(std::string key, bool closeAfterPurchase) {
        status = std::make_shared<MiniShopStatus>(std::move(key), closeAfterPurchase);
        ScreenSignalsExt::Open(screens(), UniversalScreens::MiniShop, status);
        for (int frame = 0; frame < 10 && Window() == nullptr; ++frame) {
            Frames(1);
        }
        return Window();
    }
    // Looks the window up afresh on each call and gives null once the pop-up has closed. A pointer
    // from before a close must not be used after it.
    MiniShopWindow* Window() const { return ScreenView<MiniShopWindow>(UniversalScreens::MiniShop); }
    IAPSignals& iap() { return *Shared<IAPSignals>(); }

    std::shared_ptr<MiniShopStatus> status;
};

// An unknown key still opens the pop-up, with an empty title and no tiles; a known key with offers
// but no packs hides only the pack area.
TEST_F(MiniShopTest, AKeyWithoutAnEntryShowsItsTitleTermAndHidesBothAreas) {
    MiniShopWindow* window = OpenShop("no_such_shop", true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text(), "");
    EXPECT_FALSE(window->packArea->gameObject()->activeSelf());
    EXPECT_FALSE(window->offerArea->gameObject()->activeSelf());
    EXPECT_TRUE(window->packTiles().empty());
    EXPECT_TRUE(window->offerTiles().empty());
    // The old window has to be gone before the next opening, because OpenShop stops waiting as
    // soon as it finds any window and would hand back this one.
    ScreenSignalsExt::Clear(screens(), UniversalScreens::MiniShop);
    Frames(2);

    window = OpenShop("remove_ads_offers", true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text(), "No More Ads");
    EXPECT_FALSE(window->packArea->gameObject()->activeSelf());
    ASSERT_EQ(window->offerTiles().size(), 2u);
    // The tile keeps the offer id as a hash, so the expected id is hashed for the comparison.
    EXPECT_EQ(window->offerTiles()[0]->ProductId, StringHash("no_ads_basic_offer"));
    EXPECT_EQ(window->offerTiles()[1]->ProductId, StringHash("no_ads_vip_offer"));
    ExpectGolden(UniversalScreens::MiniShop);

    // A refill sets the same tiles up again.
    const std::vector<Ref<SpecialOfferView>> before = window->offerTiles();
    // This signal makes the pop-up refill from its entry. Equal references mean the tile objects
    // themselves were reused, unlike the offers of the lobby shop, which are built anew on each
    // Init.
    iap().OnPurchaseManagerInit.Dispatch();
    EXPECT_EQ(window->offerTiles(), before);
}

// Walks through the ways a pop-up can end. State stays None while it is open, even after a
// purchase, and is written only when it goes: Purchased if a store purchase was heard in the
// meantime, Closed otherwise.
TEST_F(MiniShopTest, TheOutcomeReachesTheOpenerOnEveryRoad) {
    struct Case {
        const char* road;
        bool closeAfterPurchase;
        MiniShopState open;   // while the pop-up is still there
        MiniShopState after;  // once it went
    };
    const std::vector<Case> cases{
        {"close", false, MiniShopState::None, MiniShopState::Closed},
        {"cleared elsewhere", true, MiniShopState::None, MiniShopState::Closed},
        {"store purchase, then close", false, MiniShopState::None, MiniShopState::Purchased},
        {"store purchase, popup closed", true, MiniShopState::None, MiniShopState::Purchased},
        {"success notice without a purchase", true, MiniShopState::None, MiniShopState::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        MiniShopWindow* window = OpenShop("remove_ads_offers", c.closeAfterPurchase);
        ASSERT_NE(window, nullptr);
        const std::string road = c.road;
        // Matches both store purchase rows; they differ only in how the pop-up goes afterwards.
        if (road.starts_with("store purchase")) {
            // Any product counts, not only the pop-up's own.
            iap().OnProductPurchased.Dispatch("small_bucks");
        }
        EXPECT_EQ(status->State, c.open);
        if (road == "close" || road == "store purchase, then close") {
            UIDriver::Tap(*window->closeButton->gameObject());
        } else if (road == "cleared elsewhere") {
            ScreenSignalsExt::Clear(screens(), UniversalScreens::MiniShop);
        } else {
            // Both rows that get here have closeAfterPurchase set, so the success signal takes the
            // pop-up down. The signal alone does not count as a purchase: without
            // OnProductPurchased before it, the outcome is Closed.
            iap().AfterPurchaseSuccess.Dispatch();
        }
        Frames(2);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(status->State, c.after);
    }
}

// A purchase paid in Bucks with closeAfterPurchase off: the balance changes at once, the window
// stays, and the opener learns of the purchase only at the close.
TEST_F(MiniShopTest, ABucksBuyKeepsAnOpenShopRefreshedUntilItIsClosed) {
    Shared<IIAPModel>()->AddBucks(500);
    MiniShopWindow* window = OpenShop("remove_ads_offers", false);
    ASSERT_NE(window, nullptr);
    MiniShopWindow::Data data;
    data.ShopPackDatas = {Pack(0, TransactionType::Bucks, ProductType::Nuke, 900),
                          Pack(1, TransactionType::Bucks, ProductType::Nuke, 50)};
    // The tiles judge what the player can afford by this figure, so it matches the 500 added to
    // the model. The pack at 900 is refused; the one at 50 leaves 450.
    data.BucksCount = 500;
    window->SetUp(data);
    ASSERT_EQ(window->packTiles().size(), 2u);

    // Too dear: the tile says so and nothing is bought.
    UIDriver::Tap(*window->packTiles()[0]->actionButton->gameObject());
    EXPECT_EQ(Shared<IIAPModel>()->GetBucks(), 500);
    EXPECT_TRUE(window->packTiles()[0]->alertView->gameObject()->activeSelf());

    UIDriver::Tap(*window->packTiles()[1]->actionButton->gameObject());
    EXPECT_EQ(Shared<IIAPModel>()->GetBucks(), 450);
    EXPECT_EQ(status->State, MiniShopState::None);
    Frames(2);
    ASSERT_EQ(Window(), window) << "it stays open";
    // Refilled from the entry, which sells no packs.
    EXPECT_FALSE(window->packArea->gameObject()->activeSelf());
    // The purchase's success pop-up is claimed first; the shop stays.
    Tap(UniversalScreens::PurchaseSuccess, "Panel/ClaimButtonContainer/ClaimButton");
    // The success pop-up needs some frames to go away, so this polls for up to 30 of them instead
    // of relying on an exact count.
    for (int frame = 0; frame < 30 && ScreenObject(UniversalScreens::PurchaseSuccess); ++frame) {
        Frames(1);
    }
    ASSERT_EQ(Window(), window);
    EXPECT_EQ(status->State, MiniShopState::None);
    UIDriver::Tap(*window->closeButton->gameObject());
    // The outcome is already set when the tap returns, with no frame stepped in between.
    EXPECT_EQ(status->State, MiniShopState::Purchased);
}

// Tiles are matched to records by position, and a later SetUp reuses the existing tiles where
// their prefab fits.
TEST_F(MiniShopTest, TilesKeepTheirPositionsAndAHiddenTileOfTheRightKindMovesInPlace) {
    MiniShopWindow* window = OpenShop("remove_ads_offers", false);
    ASSERT_NE(window, nullptr);
    SignalSpy<std::string, PurchaseType> purchases(iap().OnPurchaseClick);
    MiniShopWindow::Data owned;
    // An owned remove-ads pack is hidden but keeps its place in the list, so tile 2 still belongs
    // to record 2. The lobby shop differs here: it builds no tile for that pack.
    owned.ShowRemoveAds = false;
    owned.ShopPackDatas = {Pack(0, TransactionType::IAP, ProductType::Bucks),
                           Pack(1, TransactionType::IAP, ProductType::RemoveAds),
                           Pack(2, TransactionType::IAP, ProductType::Bucks)};
    window->SetUp(owned);
    ASSERT_EQ(window->packTiles().size(), 3u);
    EXPECT_TRUE(window->packTiles()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(window->packTiles()[1]->gameObject()->activeSelf()) << "no ads already owned";
    EXPECT_TRUE(window->packTiles()[2]->gameObject()->activeSelf());
    UIDriver::Tap(*window->packTiles()[2]->actionButton->gameObject());
    ASSERT_EQ(purchases.count(), 1u);
    EXPECT_EQ(std::get<0>(purchases.calls[0]), "pack_2");
    EXPECT_EQ(std::get<1>(purchases.calls[0]), PurchaseType::Shop);

    // The hidden remove-ads tile moves to the front; the tile it meets takes its place.
    const Ref<ShopPack> removeAds = window->packTiles()[1];
    const Ref<ShopPack> first = window->packTiles()[0];
    MiniShopWindow::Data reordered;
    reordered.ShopPackDatas = {Pack(0, TransactionType::IAP, ProductType::RemoveAds),
                               Pack(1, TransactionType::IAP, ProductType::Bucks),
                               Pack(2, TransactionType::IAP, ProductType::Bucks)};
    // ShowRemoveAds keeps its default here, under which the pack is shown. Record 0 now needs a
    // RemoveAd tile and finds a hidden one at position 1, so the two swap: tiles A, R, B become R,
    // A, B.
    window->SetUp(reordered);
    ASSERT_EQ(window->packTiles().size(), 3u);
    EXPECT_EQ(window->packTiles()[0], removeAds);
    EXPECT_EQ(window->packTiles()[1], first);
    EXPECT_EQ(window->packTiles()[0]->Prefab, "RemoveAd");
    EXPECT_EQ(window->packTiles()[1]->Prefab, "CurrencyPack_IAP");
    // Still three children, so the reorder built no extra tile; the check after it shows that the
    // transforms were reordered along with the list.
    EXPECT_EQ(window->packArea->transform()->childCount(), 3);
    EXPECT_EQ(window->packArea->transform()->GetChild(0), removeAds->transform());
    for (const Ref<ShopPack>& tile : window->packTiles()) {
        EXPECT_TRUE(tile->gameObject()->activeSelf());
    }
}

// Calls the handler directly, so no tile or button stands between the click and the signal.
TEST_F(MiniShopTest, PurchaseTapsWaitASecondAndNeverRunDuringAPurchase) {
    MiniShopWindow* window = OpenShop("remove_ads_offers", true);
    ASSERT_NE(window, nullptr);
    auto* handler = window->gameObject()->GetComponent<MiniShopHandler>();
    ASSERT_NE(handler, nullptr);
    Shared<IIAPModel>()->SetLastPurchaseInProgress(true);
    // Must be dropped without starting the one-second wait. Had it gone through, that wait would
    // swallow the two clicks below as well, and the count would be 0 instead of 1.
    handler->OnSpecialOfferClick("no_ads_basic_offer");
    Shared<IIAPModel>()->SetLastPurchaseInProgress(false);
    SignalSpy<std::string, PurchaseType> purchases(iap().OnPurchaseClick);
    handler->OnSpecialOfferClick("no_ads_basic_offer");
    // No time has passed since the click before it, so this one falls within the wait and is
    // dropped.
    handler->OnSpecialOfferClick("no_ads_basic_offer");
    ASSERT_EQ(purchases.count(), 1u);
    EXPECT_EQ(std::get<1>(purchases.calls[0]), PurchaseType::Offer);
}

TEST_F(MiniShopTest, ItFadesInOverAFewFramesOfRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    status = std::make_shared<MiniShopStatus>("remove_ads_offers", false);
    // Opened synchronously because OpenShop may step frames before it returns, and part of the
    // fade would then be over before the first check.
    ScreenSignalsExt::OpenSync(screens(), UniversalScreens::MiniShop, status);
    MiniShopWindow* window = Window();
    ASSERT_NE(window, nullptr);
    Frames(1);
    EXPECT_LT(window->canvasGroup->alpha(), 0.5f);
    // Together with the frame above this makes ten, by which the fade has to be complete although
    // scaled time stands still.
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
    }
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha(), 1.0f);
}

// OpenShop cannot be used here, since it always wraps the key in a status. A bare string, even one
// naming a real entry, is not accepted as a key.
TEST_F(MiniShopTest, AScreenParameterThatIsNoStatusLeavesThePopUpEmpty) {
    ScreenSignalsExt::Open(screens(), UniversalScreens::MiniShop, std::string("remove_ads_offers"));
    Frames(3);
    MiniShopWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->offerTiles().empty());
    // An empty callback shows that the pop-up was never wired up, beyond merely having nothing to
    // sell.
    EXPECT_FALSE(static_cast<bool>(window->OnCloseClicked));
}

}  // namespace
}  // namespace sv::test
