/*
 * Exercises the local purchase layer from start to restart: buying, looking up products, restoring
 * what is owned and handing over purchases the game has not finished. Each buy reports into a
 * small answer object that counts its calls, so tests can tell no answer, one answer and a
 * repeated answer apart. Time is stepped by hand, which lets a test look right after a request,
 * when nothing may have been answered yet, and again later. Restarts are played by making a second
 * layer over the same stored preferences.
 */
#include "platform/sdk/LocalPurchaseLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Guid.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

// The store ids the game asks the purchase layer for, both price variants of each.
const std::vector<std::string> kStoreIds = {"no_ads",
                                            "no_ads_discounted",
                                            "starter_pack",
                                            "starter_pack_discounted",
                                            "extra_tag",
                                            "100tags_discounted",
                                            "nuke",
                                            "plane",
                                            "no_ads_pack",
                                            "no_ads_pack_discounted",
                                            "video_coupons",
                                            "storage_boost",
                                            "storage_boost_discounted",
                                            "video_coupons_v2",
                                            "video_coupons_v3",
                                            "videoticket1",
                                            "videoticket2",
                                            "videoticket3",
                                            "videoticket4",
                                            "videoticket5",
                                            "videoticket6",
                                            "small_bucks",
                                            "medium_bucks",
                                            "large_bucks",
                                            "offer_combined",
                                            "no_ads_basic_offer",
                                            "no_ads_vip_offer",
                                            "noads_cheap_v1",
                                            "equipment_starter_pack"};

// Records every overlay change during a test, next to helpers that start a layer and catch the
// answer to a buy.
class PurchaseLayerTest : public test::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The event belongs to the interface and not to one layer, so it can be subscribed to
        // before a test creates any.
        IPurchaseLayer::OverlayToggled().Add([this](bool on) { overlay.push_back(on); });
    }

    // Returns a layer whose start has succeeded. Passing the same prefs to two calls plays a
    // restart; leaving them out suits tests that keep nothing.
    std::shared_ptr<LocalPurchaseLayer> Started(std::shared_ptr<IPlayerPrefs> prefs = nullptr) {
        auto layer = std::make_shared<LocalPurchaseLayer>(std::move(prefs));
        bool answered = false;
        layer->Initialize([&](bool success) {
            EXPECT_TRUE(success);
            answered = true;
        });
        EXPECT_GT(FramesUntil([&] { return answered; }), 0);
        return layer;
    }

    struct Answer {
        int calls = 0;
        PurchaseOutcome outcome;
        // Stays at -1 until the callback has run.
        int frame = -1;
    };
    // The callback writes through a reference, so the answer must outlive the purchase it waits
    // for.
    static IPurchaseLayer::BuyCallback Into(Answer& answer) {
        // Taken when the buy is set up, on the test's own thread, and compared when the answer
        // comes.
        const auto mainThread = std::this_thread::get_id();
        return [&answer, mainThread](const PurchaseOutcome& outcome) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer.calls += 1;
            answer.outcome = outcome;
            answer.frame = static_cast<int>(Time::frameCount());
        };
    }

    std::vector<bool> overlay;
};

TEST_F(PurchaseLayerTest, ABuyCallsBackExactlyOnceLaterOnTheMainLoop) {
    struct Case {
        const char* name;
        const char* id;
        std::optional<PurchaseStatus> scripted;
        PurchaseStatus expected;
        // False for a buy turned down before the store dialogue: it still gets its callback, but
        // no purchase is ever in progress and the overlay stays untouched.
        bool togglesOverlay;
    };
    const Case cases[] = {
        {"approved", "nuke", std::nullopt, PurchaseStatus::Purchased, true},
        {"scripted failure", "plane", PurchaseStatus::Failed, PurchaseStatus::Failed, true},
        {"cancelled by the player", "no_ads", PurchaseStatus::Cancelled, PurchaseStatus::Cancelled,
         true},
        {"unknown id", "golden_tank", std::nullopt, PurchaseStatus::UnknownProduct, false},
    };
    auto layer = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list grows over the whole test, so each case begins with an empty one.
        overlay.clear();
        if (c.scripted) {
            layer->ScriptNextPurchase(*c.scripted);
        }
        Answer answer;
        const int askedAt = static_cast<int>(Time::frameCount());
        layer->Buy(c.id, Into(answer));
        // Even an unknown id must not be answered inside Buy, so callers can rely on the callback
        // coming later.
        EXPECT_EQ(answer.calls, 0);
        EXPECT_EQ(layer->IsPurchaseInProgress(), c.togglesOverlay);
        // Runs well past the answer, so a second callback would raise the count.
        Run(3.0);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_GT(answer.frame, askedAt);
        EXPECT_EQ(answer.outcome.status, c.expected);
        EXPECT_EQ(answer.outcome.success(), c.expected == PurchaseStatus::Purchased);
        // The product id comes back in every outcome, also for an id the store does not sell.
        EXPECT_EQ(answer.outcome.product.id, c.id);
        // The overlay goes up once and comes down once whatever the outcome, so a failed or
        // cancelled purchase does not leave it over the game.
        const std::vector<bool> toggles =
            c.togglesOverlay ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(overlay, toggles);
        EXPECT_FALSE(layer->IsPurchaseInProgress());
    }
}

TEST_F(PurchaseLayerTest, ABuyDuringABuyFailsAtOnceAndTheFirstStillEnds) {
    auto layer = Started();
    Answer first, second;
    layer->Buy("small_bucks", Into(first));
    layer->Buy("nuke", Into(second));
    // The refusal arrives in the next frame while the first purchase is still running.
    EXPECT_EQ(FramesUntil([&] { return second.calls > 0; }), 1);
    EXPECT_EQ(second.outcome.status, PurchaseStatus::PurchaseInProgress);
    EXPECT_EQ(first.calls, 0);
    Run(2.0);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(first.outcome.success());
    EXPECT_EQ(first.outcome.product.priceText, "$1.99");
    // One pair only: the refused buy must not touch the overlay, or it would come down while the
    // first purchase is still open.
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
}

TEST_F(PurchaseLayerTest, BeforeTheStoreIsReadyNothingIsSoldOrFound) {
    LocalPurchaseLayer layer;
    // Products cannot be looked up before the start either, although this id is in the shipped
    // catalogue.
    EXPECT_FALSE(layer.FindProduct("nuke"));
    Answer answer;
    layer.Buy("nuke", Into(answer));
    Run(2.0);
    EXPECT_EQ(answer.calls, 1);
    // A buy before the start is not swallowed: it is answered once, with its own status.
    EXPECT_EQ(answer.outcome.status, PurchaseStatus::NotInitialized);
    EXPECT_TRUE(overlay.empty());
}

TEST_F(PurchaseLayerTest, TheShippedCatalogueSellsEveryStoreIdInDollars) {
    auto layer = Started();
    int notices = 0;
    // Added when the layer is already up, so it hears nothing about the first start and would
    // count only a notice raised by the second.
    layer->AddInitializedListener([&] { ++notices; });
    const auto products = layer->Products(kStoreIds);
    // Stops the test on a missing product, because the loop below compares both lists by index.
    ASSERT_EQ(products.size(), kStoreIds.size());
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Products come back in the order they were asked for.
        EXPECT_EQ(products[i].id, kStoreIds[i]);
        EXPECT_EQ(products[i].currencyCode, "USD");
        EXPECT_GT(products[i].price, 0.0);
        EXPECT_EQ(products[i].priceText, LocalPurchaseLayer::PriceText(products[i].price, "USD"));
    }
    // Ids the store does not know are left out without failing the rest: three asked, two
    // returned.
    EXPECT_EQ(layer->Products({"large_bucks", "no_such_pack", "nuke"}).size(), 2u);
    // A second start answers at once and raises no second notice.
    bool again = false;
    layer->Initialize([&](bool success) { again = success; });
    EXPECT_EQ(FramesUntil([&] { return again; }), 1);
    EXPECT_EQ(notices, 0);
}

TEST_F(PurchaseLayerTest, TheStartFailsWhenScriptedOrWhenTheCatalogueIsBroken) {
    struct Case {
        const char* name;
        const char* catalogue;  // null: the shipped one
        bool scriptFailure;
        // Part of the error text to look for; null skips the check.
        const char* logged;
    };
    // The scripted case stands first, so it runs before any other case has pointed the assets
    // elsewhere. A single bad entry, such as a negative price, an unknown kind or a repeated id,
    // fails the whole start rather than being skipped.
    const Case cases[] = {
        {"scripted", nullptr, true, nullptr},
        {"not JSON", "{\"currency\": ", false, "not a JSON object"},
        {"no products", "{\"currency\": \"USD\"}", false, "array \"products\""},
        {"negative price",
         R"({"currency":"USD","products":[{"id":"nuke","price":-1,"kind":"consumable"}]})", false,
         "product 0"},
        {"unknown kind",
         R"({"currency":"USD","products":[{"id":"nuke","price":1,"kind":"rental"}]})", false,
         "product 0"},
        {"twice",
         R"({"currency":"USD","products":[{"id":"nuke","price":1,"kind":"consumable"},{"id":"nuke","price":2,"kind":"consumable"}]})",
         false, "appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        if (c.catalogue != nullptr) {
            folder.Write("assets/Data/Store/catalogue.json", c.catalogue);
            Resources::SetAssetsRoot(folder.path() / "assets");
        }
        // Begins before the layer exists, so nothing it logs is missed.
        LogCapture log;
        LocalPurchaseLayer layer;
        layer.ScriptInitFailure(c.scriptFailure);
        int notices = 0;
        layer.AddInitializedListener([&] { ++notices; });
        std::optional<bool> answer;
        layer.Initialize([&](bool success) { answer = success; });
        Run(1.0);
        // Passes only if an answer came and it was false; an optional left empty does not equal
        // false.
        EXPECT_EQ(answer, false);
        EXPECT_FALSE(layer.IsInitialized());
        EXPECT_EQ(notices, 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log->Contains(LogType::Error, c.logged));
        }
    }
}

TEST_F(PurchaseLayerTest, OwnedProductsAreRestoredAfterARestartButUsedUpOnesAreNot) {
    // Outlives the first layer and carries what it stored into the second, as saved preferences
    // would across a restart.
    auto prefs = std::make_shared<MemoryPlayerPrefs>();
    {
        auto layer = Started(prefs);
        Answer noAds, nuke;
        layer->Buy("no_ads", Into(noAds));
        // Lets the first purchase finish, since a second one started meanwhile would be refused.
        Run(2.0);
        layer->Buy("nuke", Into(nuke));
        Run(2.0);
        ASSERT_TRUE(noAds.outcome.success() && nuke.outcome.success());
        EXPECT_TRUE(layer->IsOwned("no_ads"));
        // The nuke was sold just as well but is not kept as owned, so it must not come back on a
        // restore.
        EXPECT_FALSE(layer->IsOwned("nuke"));
    }
    auto restarted = Started(prefs);
    // Optional, so that no answer yet and an answer with nothing in it stay distinct.
    std::optional<std::vector<StoreProduct>> restored;
    restarted->RestorePurchases([&](const std::vector<StoreProduct>& p) { restored = p; });
    EXPECT_FALSE(restored);
    Run(2.0);
    // Must hold before the list is read below.
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->size(), 1u);
    EXPECT_EQ((*restored)[0].id, "no_ads");
}

TEST_F(PurchaseLayerTest, ACompletedPurchaseStaysPendingUntilFinishedAndComesAgainAtEachStart) {
    auto prefs = std::make_shared<MemoryPlayerPrefs>();
    // Kept outside the block because the transaction ids are needed after the first layer is gone.
    Answer small, nuke, failed;
    {
        auto layer = Started(prefs);
        layer->Buy("small_bucks", Into(small));
        Run(2.0);
        layer->Buy("nuke", Into(nuke));
        Run(2.0);
        layer->ScriptNextPurchase(PurchaseStatus::Failed);
        layer->Buy("plane", Into(failed));
        Run(2.0);
        ASSERT_TRUE(small.outcome.success() && nuke.outcome.success());
        EXPECT_TRUE(Guid::IsHyphenated(small.outcome.product.transactionId));
        EXPECT_TRUE(Guid::IsHyphenated(nuke.outcome.product.transactionId));
        EXPECT_NE(small.outcome.product.transactionId, nuke.outcome.product.transactionId);
        // Only a completed purchase gets a transaction id, so a failed one has nothing to finish.
        EXPECT_TRUE(failed.outcome.product.transactionId.empty());
        ASSERT_EQ(layer->PendingPurchases().size(), 2u) << "the failed one is not pending";
        layer->FinishTransaction(nuke.outcome.product.transactionId);
        // An id that was never sold is ignored: it must not disturb the small_bucks purchase,
        // which is still waiting.
        layer->FinishTransaction("never-sold");
    }
    // The next start hands what was not finished, once the store is ready, with its record.
    for (const char* start : {"second start", "third start"}) {
        SCOPED_TRACE(start);
        // Being handed over does not finish a purchase. Nothing in this loop calls
        // FinishTransaction, so the third start must hand over the same one again.
        auto restarted = std::make_shared<LocalPurchaseLayer>(prefs);
        std::vector<PurchaseOutcome> handed;
        bool readyWhenHanded = false;
        // Set before the start, so it is in place when the store becomes ready and the waiting
        // purchases are handed over.
        restarted->SetPendingPurchaseHandler([&](const PurchaseOutcome& outcome) {
            // Noted inside the handler, as afterwards the layer would be ready in any case.
            readyWhenHanded = restarted->IsInitialized();
            handed.push_back(outcome);
        });
        // The start callback may be empty; the purchases arrive through the handler.
        restarted->Initialize({});
        EXPECT_TRUE(handed.empty());
        Run(1.0);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_TRUE(readyWhenHanded);
        EXPECT_TRUE(handed[0].success());
        EXPECT_EQ(handed[0].product.id, "small_bucks");
        EXPECT_EQ(handed[0].product.priceText, "$1.99");
        // The same id as at the sale, which lets the game recognise a purchase it has already
        // granted.
        EXPECT_EQ(handed[0].product.transactionId, small.outcome.product.transactionId);
    }
    // Finishing works on a layer that was never started. Each temporary layer is separate, so the
    // empty list on the next line shows that the change reached the preferences.
    LocalPurchaseLayer(prefs).FinishTransaction(small.outcome.product.transactionId);
    EXPECT_TRUE(LocalPurchaseLayer(prefs).PendingPurchases().empty());
}

TEST_F(PurchaseLayerTest, UnreadablePendingPurchasesAreKeptAsideNotDropped) {
    auto prefs = std::make_shared<MemoryPlayerPrefs>();
    // Valid JSON, but the transaction is a number where sales use text ids, so the entry cannot be
    // read as a purchase.
    prefs->SetString(LocalPurchaseLayer::kPendingKey, R"([{"transaction": 7}])");
    LogCapture log;
    LocalPurchaseLayer layer(prefs);
    EXPECT_TRUE(layer.PendingPurchases().empty());
    EXPECT_TRUE(log->Contains(LogType::Error, "store_pending_purchases"));
    // The stored text is kept word for word under a second key, so a paid purchase can still be
    // traced even though the list reads as empty.
    EXPECT_EQ(prefs->GetString("store_pending_purchases.damaged"), R"([{"transaction": 7}])");
}

TEST_F(PurchaseLayerTest, AnAnswerDueWhenTheLayerIsGoneIsDropped) {
    auto layer = Started();
    Answer answer;
    layer->Buy("nuke", Into(answer));
    // Drops the only owner while the purchase is still open.
    layer.reset();
    Run(2.0);
    // The callback must be gone with the layer, so whoever asked may by then be gone as well.
    EXPECT_EQ(answer.calls, 0);
}

}  // namespace
}  // namespace sv
