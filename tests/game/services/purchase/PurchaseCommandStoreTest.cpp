/*
 * Runs purchases through the whole chain, from request signal through command, store layer and
 * pending purchase handler to the model, and checks the signals heard on the way, what is owned
 * afterwards and which transactions were kept. Start builds a new game, and the listeners write
 * what they hear as text lines into one trace, so the order of events is compared along with their
 * content. Because the store answers later, a test dispatches a request and then steps the engine
 * until the model's progress mark drops. Purchases left pending in the prefs are handed over again
 * during Start itself.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/meta/shop/PurchaseLedger.h"
#include "platform/engine/Debug.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/services/purchase/PurchaseWorld.h"

namespace sv::test {
namespace {

// The purchase commands over the real store stand-in, answering a tenth of a second later.
class PurchaseCommandStoreTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Written once per test; each later start only points the assets root at the same folder
        // again.
        WritePurchaseData(data);
    }
    void TearDown() override {
        // The source is static and its lambda would otherwise stay in place for the next test.
        PurchaseCommand::pricingGroupSource = nullptr;
        // The handler was started on the context, so it is released first, and both go before the
        // base fixture tears down.
        handler.reset();
        context.reset();
        FrameworkTest::TearDown();
    }

    // A fresh game over a fresh save store; the store keeps `prefs` (what it left pending).
    void Start(std::shared_ptr<IPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>()) {
        // Table tests call this once per row, so the trace, the handler and the context of the row
        // before are dropped before anything new is built.
        heard.clear();
        handler.reset();
        context.reset();
        // The shared models and signals of an earlier start go with the engine.
        Engine::Reset();
        // Set again after the engine reset and before the context is made, so the new game finds
        // the design data.
        Resources::SetAssetsRoot(data.path() / "assets");
        store = std::make_shared<MemorySaveStore>();
        context = MakePurchaseContext(store);
        InjectionBinder& binder = *context->injectionBinder();
        model = binder.GetInstance<IIAPModel>();
        iap = binder.GetInstance<IAPSignals>();
        // Listening begins before the store starts; purchases handed again during its start would
        // otherwise be granted unheard.
        Listen(*binder.GetInstance<ModelSignals>());
        // The store is ready without delay but takes 0.1 seconds per purchase, which leaves a span
        // in which a purchase is visibly under way.
        layer = std::make_shared<LocalPurchaseLayer>(
            LocalPurchaseLayer::Options{.initSeconds = 0.0, .purchaseSeconds = 0.1},
            std::move(prefs));
        handler = StartStore(*context, layer);
        // Steps the engine until the store is up. Tests that start with pending purchases check
        // the grants straight after this returns.
        ASSERT_TRUE(StepUntil([this] { return layer->IsInitialized(); }));
    }
    void Listen(ModelSignals& models) {
        // Only notes the request and leaves the callback alone, since here the answer comes from
        // the store layer.
        iap->OnBuyProduct.AddListener(
            [this](const std::string& id, const std::function<void(bool, StoreProduct)>&) {
                heard.push_back("buy " + id);
            });
        iap->UpdatedPurchases.AddListener([this] { heard.push_back("updated"); });
        iap->OnFreeNukePurchased.AddListener([this] { heard.push_back("free nukes"); });
        iap->OnFreePlanePurchased.AddListener([this] { heard.push_back("free planes"); });
        iap->OnVideoCouponPurchased.AddListener([this] { heard.push_back("coupons"); });
        // The number of bought offers is read inside the listener, so the line shows whether an
        // offer was already recorded at the moment it was announced, not just at the end.
        iap->OnProductPurchased.AddListener([this](const std::string& id) {
            heard.push_back(fmt::format("purchased {} (offers bought {})", id,
                                        model->PurchasedOffers().size()));
        });
        // Currencies stand left of the bar and items right of it: "items medium_bucks Bucks:600 |"
        // against "items nuke | nuke:10". The bar is written even when a side is empty, and both
        // containers must be set, if only to an empty list.
        iap->OnProductPurchasedWithItems.AddListener(
            [this](const std::string& id,
                   const std::shared_ptr<InAppPurchasedReceivedItemContainer>& items) {
                std::string line = "items " + id;
                for (const auto& [name, amount] : items->currenciesReceived.value()) {
                    line += fmt::format(" {}:{}", name, amount);
                }
                line += " |";
                for (const auto& [name, amount] : items->itemsReceived.value()) {
                    line += fmt::format(" {}:{}", name, amount);
                }
                heard.push_back(line);
            });
        // Of the counters only the nukes are traced when they change; planes, coupons and bucks
        // show up in Owned.
        models.OnFreeNukeConsumableChanged.AddListener(
            [this](std::int32_t count) { heard.push_back(fmt::format("nukes {}", count)); });
    }

    // Counters and flags in one line.
    std::string Owned() const {
        // Each flag brings its own leading space, so with nothing owned the line ends right after
        // the bucks. The order of the checks is the order the expected strings use.
        std::string flags;
        flags += model->HasNoAdsPurchased() ? " no-ads" : "";
        flags += model->HasStarterPackPurchased() ? " starter" : "";
        flags += model->HasNoAdsPackPurchased() ? " no-ads-pack" : "";
        flags += model->HasExtraTagPurchased() ? " extra-tag" : "";
        flags += model->HasStorageBoostPurchased() ? " storage" : "";
        for (const std::string& offer : model->PurchasedOffers()) {
            flags += " offer:" + offer;
        }
        return fmt::format("nukes {} planes {} coupons {} bucks {}{}", model->GetFreeNukeCount(),
                           model->GetFreePlaneCount(), model->GetVideoCouponCount(),
                           model->GetBucks(), flags);
    }
    std::vector<std::string> Ledger() const {
        // Read from the save store itself and not through the model, so it shows what would
        // survive a restart. Without an entry the list is empty.
        return store->Load("processed_purchases", std::vector<std::string>{});
    }
    // Steps until the purchase under way has its answer.
    void AwaitAnswer() const {
        // Needs a purchase already under way; with the mark down it would return at once without
        // stepping.
        ASSERT_TRUE(StepUntil([this] { return !model->IsLastPurchaseInProgress(); }));
    }

    TempFolder data;
    std::shared_ptr<MemorySaveStore> store;
    std::shared_ptr<MVCContext> context;
    std::shared_ptr<IIAPModel> model;
    std::shared_ptr<IAPSignals> iap;
    std::shared_ptr<LocalPurchaseLayer> layer;
    std::shared_ptr<PendingPurchaseHandler> handler;
    // Everything heard since the last Start, in order.
    Trace heard;
};

TEST_F(PurchaseCommandStoreTest, EachCommandBuysItsIdGrantsOnceAndAnnouncesInOrder) {
    const struct {
        const char* name;
        // Decides which product a command buys: group 1 turns the starter pack into
        // "starter_pack_discounted", and the coupons are "video_coupons_v2" with 15 at group 0 but
        // "video_coupons_v3" with 25 at group 2.
        int pricingGroup;
        std::function<void(IAPSignals&)> request;
        // The order counts: the request, then changed counters, then the signals for each kind of
        // content, then the product and last its items.
        Trace heard;
        // Totals after the purchase. Each row starts from an empty save store, so they equal what
        // this one purchase granted.
        const char* owned;
    } cases[] = {
        {"nuke", 0, [](IAPSignals& s) { s.PurchaseNuke.Dispatch(); },
         {"buy nuke", "nukes 10", "free nukes", "purchased nuke (offers bought 0)",
          "items nuke | nuke:10"},
         "nukes 10 planes 0 coupons 0 bucks 0"},
        {"plane", 0, [](IAPSignals& s) { s.PurchasePlane.Dispatch(); },
         {"buy plane", "free planes", "purchased plane (offers bought 0)", "items plane | plane:10"},
         "nukes 0 planes 10 coupons 0 bucks 0"},
        {"starter pack, second price", 1, [](IAPSignals& s) { s.PurchaseStarterPack.Dispatch(); },
         {"buy starter_pack_discounted", "nukes 10", "updated", "free nukes", "free planes",
          "coupons", "purchased starter_pack_discounted (offers bought 0)",
          "items starter_pack_discounted | nuke:10 plane:10 video_coupon:10"},
         "nukes 10 planes 10 coupons 10 bucks 0 no-ads starter"},
        {"no-ads pack, first price", 0, [](IAPSignals& s) { s.PurchaseNoAdsPack.Dispatch(); },
         {"buy no_ads_pack", "nukes 10", "updated", "free nukes", "free planes",
          "purchased no_ads_pack (offers bought 0)", "items no_ads_pack | nuke:10 plane:10"},
         "nukes 10 planes 10 coupons 0 bucks 0 no-ads no-ads-pack"},
        {"no ads: the shop file's product, announced as bought", 1,
         [](IAPSignals& s) { s.PurchaseNoAds.Dispatch("main"); },
         {"buy noads_cheap_v1", "updated", "purchased noads_cheap_v1 (offers bought 0)",
          "items noads_cheap_v1 |"},
         "nukes 0 planes 0 coupons 0 bucks 0 no-ads"},
        {"video coupons", 1, [](IAPSignals& s) { s.PurchaseVideoCoupons.Dispatch(); },
         {"buy video_coupons", "coupons", "purchased video_coupons (offers bought 0)",
          "items video_coupons | video_coupon:5"},
         "nukes 0 planes 0 coupons 5 bucks 0"},
        {"coupons, first price", 0, [](IAPSignals& s) { s.PurchaseVideoCouponsV3.Dispatch(); },
         {"buy video_coupons_v2", "coupons", "purchased video_coupons_v2 (offers bought 0)",
          "items video_coupons_v2 | video_coupon_v3:15"},
         "nukes 0 planes 0 coupons 15 bucks 0"},
        {"coupons, second price", 2, [](IAPSignals& s) { s.PurchaseVideoCouponsV3.Dispatch(); },
         {"buy video_coupons_v3", "coupons", "purchased video_coupons_v3 (offers bought 0)",
          "items video_coupons_v3 | video_coupon_v3:25"},
         "nukes 0 planes 0 coupons 25 bucks 0"},
        {"extra tag, second price", 1, [](IAPSignals& s) { s.PurchaseExtraTag.Dispatch(); },
         {"buy 100tags_discounted", "purchased 100tags_discounted (offers bought 0)",
          "items 100tags_discounted DOG_TAG_GREY:100 | DISPENSER_100_EXTRA_TAG:1"},
         "nukes 0 planes 0 coupons 0 bucks 0 extra-tag"},
        {"storage boost, first price", 0, [](IAPSignals& s) { s.PurchaseStorageBoost.Dispatch(); },
         {"buy storage_boost", "purchased storage_boost (offers bought 0)",
          "items storage_boost |"},
         "nukes 0 planes 0 coupons 0 bucks 0 storage"},
        {"shop pack clicked in the shop", 0,
         [](IAPSignals& s) { s.OnPurchaseClick.Dispatch("medium_bucks", PurchaseType::Shop); },
         {"buy medium_bucks", "purchased medium_bucks (offers bought 0)",
          "items medium_bucks Bucks:600 |"},
         "nukes 0 planes 0 coupons 0 bucks 600"},
        {"offer clicked: bought before it is announced", 0,
         [](IAPSignals& s) { s.OnPurchaseClick.Dispatch("offer_combined", PurchaseType::Offer); },
         {"buy offer_combined", "nukes 5", "purchased offer_combined (offers bought 1)",
          "items offer_combined Nuke:5 Bucks:40 |"},
         "nukes 5 planes 0 coupons 0 bucks 40 extra-tag storage offer:offer_combined"},
        {"mini-shop offer", 0,
         [](IAPSignals& s) { s.OnPurchaseClick.Dispatch("no_ads_vip_offer", PurchaseType::Offer); },
         {"buy no_ads_vip_offer", "purchased no_ads_vip_offer (offers bought 1)",
          "items no_ads_vip_offer RemoveAds:1 Bucks:500 |"},
         "nukes 0 planes 0 coupons 0 bucks 500 no-ads offer:no_ads_vip_offer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // The group is copied into the lambda, so the source does not hang on the loop variable.
        PurchaseCommand::pricingGroupSource = [group = c.pricingGroup] { return group; };
        c.request(*iap);
        // The mark has to be up as soon as the dispatch returns; AwaitAnswer uses it to know that
        // there is something to wait for.
        EXPECT_TRUE(model->IsLastPurchaseInProgress()) << "until the store answers";
        AwaitAnswer();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Owned(), c.owned);
        // The store's transaction is kept with the grant and finished with the store.
        EXPECT_EQ(Ledger().size(), 1u);
        EXPECT_TRUE(layer->PendingPurchases().empty());
        // This mark is static and not tied to one model object, so it is checked apart from the
        // model's own getter.
        EXPECT_FALSE(IAPModel::tempIsLastPurchaseInProgress);
    }
}

TEST_F(PurchaseCommandStoreTest, AFailedOrCancelledPurchaseOnlyEndsTheMark) {
    // Both outcomes have to leave the same traces: nothing granted, nothing kept and nothing
    // pending.
    for (const PurchaseStatus status : {PurchaseStatus::Failed, PurchaseStatus::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(status));
        Start();
        PurchaseCommand::pricingGroupSource = [] { return 0; };
        // The script covers one purchase, so it is set again before the second request.
        layer->ScriptNextPurchase(status);
        iap->PurchaseStarterPack.Dispatch();
        AwaitAnswer();
        layer->ScriptNextPurchase(status);
        iap->OnPurchaseClick.Dispatch("offer_combined", PurchaseType::Offer);
        AwaitAnswer();
        // The second "buy" line also proves that the first failure released the mark, as a request
        // made while it is up never gets this far.
        EXPECT_EQ(heard, (Trace{"buy starter_pack", "buy offer_combined"}));
        EXPECT_EQ(Owned(), "nukes 0 planes 0 coupons 0 bucks 0");
        EXPECT_TRUE(Ledger().empty());
        EXPECT_TRUE(layer->PendingPurchases().empty());
    }
}

TEST_F(PurchaseCommandStoreTest, ASecondRequestWhileTheStoreIsBusyIsRefusedAtTheCommand) {
    Start();
    // Must exist before the requests below, since the refusal is logged while they are dispatched.
    LogCapture log;
    iap->PurchaseNuke.Dispatch();
    // No engine step lies between the requests, so the nuke is still with the store and the plane
    // is turned down before any "buy plane" is heard.
    iap->PurchasePlane.Dispatch();
    iap->OnPurchaseClick.Dispatch("unknown_pack", PurchaseType::Shop);
    EXPECT_TRUE(log->Contains(LogType::Error, "another purchase is in progress (plane)"));
    AwaitAnswer();
    // The trace of a single nuke purchase: neither refused request added a line or disturbed the
    // one under way.
    EXPECT_EQ(heard, (Trace{"buy nuke", "nukes 10", "free nukes",
                            "purchased nuke (offers bought 0)", "items nuke | nuke:10"}));
    EXPECT_EQ(Owned(), "nukes 10 planes 0 coupons 0 bucks 0");
}

// What the store hands again at a start, as a killed run left it.
std::shared_ptr<IPlayerPrefs> PendingWith(const std::vector<std::string>& productIds) {
    auto prefs = std::make_shared<MemoryPlayerPrefs>();
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < productIds.size(); ++i) {
        // Transactions are numbered by position, so {"medium_bucks", "golden_tank"} become "t-0"
        // and "t-1". Every call starts again at "t-0", which lets a test hand over the same
        // transaction twice.
        list.push_back({{"transaction", "t-" + std::to_string(i)}, {"product", productIds[i]}});
    }
    // Stored under the layer's own key, so the layer finds the list as if it had left it there
    // itself.
    prefs->SetString(LocalPurchaseLayer::kPendingKey, list.dump());
    return prefs;
}

TEST_F(PurchaseCommandStoreTest, APurchaseHandedAgainAtAStartIsGrantedByItsId) {
    // No pricing group is set in this test: the product id alone has to decide what is granted.
    const struct {
        const char* id;
        // These traces have no "buy" line, as no command asked for anything. The "coupons" signal
        // marks the command products: "video_coupons_v3" raises it, while "videoticket2" adds its
        // 12 coupons without it.
        Trace heard;
        const char* owned;
    } cases[] = {
        {"nuke",
         {"nukes 10", "free nukes", "purchased nuke (offers bought 0)", "items nuke | nuke:10"},
         "nukes 10 planes 0 coupons 0 bucks 0"},
        {"medium_bucks",
         {"purchased medium_bucks (offers bought 0)", "items medium_bucks Bucks:600 |"},
         "nukes 0 planes 0 coupons 0 bucks 600"},
        {"videoticket2",
         {"purchased videoticket2 (offers bought 0)", "items videoticket2 VideoCoupon:12 |"},
         "nukes 0 planes 0 coupons 12 bucks 0"},
        {"offer_combined",
         {"nukes 5", "purchased offer_combined (offers bought 1)",
          "items offer_combined Nuke:5 Bucks:40 |"},
         "nukes 5 planes 0 coupons 0 bucks 40 extra-tag storage offer:offer_combined"},
        // The shop sells "storage_boost" as an offer with bucks: the offer is what was paid.
        {"storage_boost",
         {"purchased storage_boost (offers bought 1)", "items storage_boost Bucks:100 |"},
         "nukes 0 planes 0 coupons 0 bucks 100 storage offer:storage_boost"},
        {"noads_cheap_v1",
         {"updated", "purchased noads_cheap_v1 (offers bought 0)", "items noads_cheap_v1 |"},
         "nukes 0 planes 0 coupons 0 bucks 0 no-ads"},
        {"video_coupons_v3",
         {"coupons", "purchased video_coupons_v3 (offers bought 0)",
          "items video_coupons_v3 | video_coupon_v3:25"},
         "nukes 0 planes 0 coupons 25 bucks 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Start(PendingWith({c.id}));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Owned(), c.owned);
        // The one pending purchase was "t-0", and its transaction is now kept with the grant.
        EXPECT_EQ(Ledger(), (std::vector<std::string>{"t-0"}));
        EXPECT_TRUE(layer->PendingPurchases().empty());
    }
}

TEST_F(PurchaseCommandStoreTest, AKeptTransactionIsOnlyFinishedAndAnUnknownIdStaysWithTheStore) {
    // Created before Start, because the error about the unknown id is logged during it.
    LogCapture log;
    Start(PendingWith({"medium_bucks", "golden_tank"}));
    // The known pack is granted although an unknown product waits beside it.
    EXPECT_EQ(Owned(), "nukes 0 planes 0 coupons 0 bucks 600");
    EXPECT_TRUE(log->Contains(LogType::Error, "golden_tank"));
    // The unknown product is not reported as finished, so it stays pending and can be handed over
    // again at a later start.
    ASSERT_EQ(layer->PendingPurchases().size(), 1u);
    EXPECT_EQ(layer->PendingPurchases()[0].id, "golden_tank");

    // A run killed after the save but before the store heard: the same purchase comes again
    // over a save store that already holds it.
    handler.reset();
    context.reset();
    Engine::Reset();
    Resources::SetAssetsRoot(data.path() / "assets");
    // Start is not used here because it would make a new save store; this context has to run over
    // the old one, with 600 bucks and "t-0" already in it.
    context = MakePurchaseContext(store);
    // The model of the first run went with its context, so it is fetched again.
    model = context->injectionBinder()->GetInstance<IIAPModel>();
    // The pack comes back as "t-0", the transaction the ledger already holds.
    layer = std::make_shared<LocalPurchaseLayer>(LocalPurchaseLayer::Options{0.0, 0.1},
                                                 PendingWith({"medium_bucks"}));
    handler = StartStore(*context, layer);
    ASSERT_TRUE(StepUntil([this] { return layer->IsInitialized(); }));
    // One more step, so that a grant arriving just after the store is ready would still be
    // noticed.
    Engine::Step(1.0f / 60.0f);
    // Granting the pack a second time would give 1200.
    EXPECT_EQ(model->GetBucks(), 600);
    EXPECT_EQ(Ledger(), (std::vector<std::string>{"t-0"}));
    EXPECT_TRUE(layer->PendingPurchases().empty());
}

}  // namespace
}  // namespace sv::test
