/*
 * Checks the purchase commands by themselves, with a listener on OnBuyProduct standing in for the
 * store and answering inside the dispatch. A request has therefore run to its end, with grants,
 * announcements and the release of the progress mark, when Dispatch returns, and no engine
 * stepping is needed. The listeners collect what they hear in one trace, which is compared in
 * order. The second fixture adds design data files and the commands that sell from them, on top of
 * the context, model and listeners of the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/models/IAPModel.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/models/GlobalModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/items/CurrencyService.h"
#include "platform/store/Pcg32Random.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/services/purchase/PurchaseNoAdsCommand.h"
#include "game/services/purchase/PurchaseNukeCommand.h"
#include "game/services/purchase/PurchaseShopOfferCommand.h"
#include "game/services/purchase/PurchaseShopPackCommand.h"
#include "game/services/purchase/PurchaseStarterPack_Command.h"
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"
#include "platform/engine/Debug.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/BindingExtension.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/services/purchase/PurchaseWorld.h"
#include "tests/support/TempFolder.h"

namespace sv::test {
namespace {

using BX = BindingExtension;

// The purchase commands over a store that answers at once, as scripted.
class PurchaseCommandsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        context = MVCContext::Create<MVCContext>(GameObject::Create("Shop"));
        InjectionBinder& binder = *context->injectionBinder();
        // The signals and the save store are bound before the model, so they are in place when its
        // instance is made.
        iap = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
        models = BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
        BX::BindCrossContextSingleton<ISaveStore>(binder, std::make_shared<MemorySaveStore>());
        model = BX::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(binder);
        // Only the commands used by this fixture's own tests are bound; the shop fixture binds the
        // others it needs.
        context->commandBinder->Bind(iap->PurchaseNuke).To<PurchaseNukeCommand>();
        context->commandBinder->Bind(iap->PurchaseStarterPack).To<PurchaseStarterPack_Command>();
        context->commandBinder->Bind(iap->PurchaseVideoCouponsV3)
            .To<PurchaseVideoCouponsV3Command>();
        // Plays the store. The answer is given before this listener returns, so the whole grant
        // runs nested inside the request.
        iap->OnBuyProduct.AddListener([this](const std::string& id,
                                             const std::function<void(bool, StoreProduct)>& done) {
            // Noted before the answer, so "buy" comes ahead of everything the grant announces. The
            // suffix shows that the mark was already up when the store was asked.
            heard.push_back("buy " + id + (model->IsLastPurchaseInProgress() ? " pending" : ""));
            // Only the product id is filled in; the other fields stay blank.
            done(approve, StoreProduct{id, "", 0.0, "", {}});
        });
        Listen();
    }
    void TearDown() override {
        // Static, so it would carry over into the next test if it were not cleared.
        PurchaseCommand::pricingGroupSource = nullptr;
        context.reset();
        FrameworkTest::TearDown();
    }

    void Listen() {
        iap->UpdatedPurchases.AddListener([this] { heard.push_back("updated"); });
        iap->OnFreeNukePurchased.AddListener([this] { heard.push_back("free nukes"); });
        iap->OnFreePlanePurchased.AddListener([this] { heard.push_back("free planes"); });
        iap->OnVideoCouponPurchased.AddListener([this] { heard.push_back("coupons"); });
        iap->OnProductPurchased.AddListener(
            [this](const std::string& id) { heard.push_back("purchased " + id); });
        iap->OnProductPurchasedWithItems.AddListener(
            [this](const std::string& id,
                   const std::shared_ptr<InAppPurchasedReceivedItemContainer>& items) {
                std::string line = "items " + id;
                // Only the items are written, not the currencies, so a bucks pack leaves a bare
                // "items medium_bucks".
                for (const auto& [name, amount] : items->itemsReceived.value()) {
                    line += " " + name + ":" + std::to_string(amount);
                }
                heard.push_back(line);
            });
        models->OnFreeNukeConsumableChanged.AddListener(
            [this](std::int32_t count) { heard.push_back("nukes " + std::to_string(count)); });
    }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<IAPSignals> iap;
    std::shared_ptr<ModelSignals> models;
    std::shared_ptr<IIAPModel> model;
    // The store's answer, read at each purchase; a test changes it before it dispatches.
    bool approve = true;
    Trace heard;
};

TEST_F(PurchaseCommandsTest, ASuccessfulPurchaseGrantsAndAnnouncesInOrder) {
    const struct {
        const char* name;
        // At group 0 the coupons command buys "video_coupons_v2" with 15 coupons, at group 2
        // "video_coupons_v3" with 25.
        int pricingGroup;
        std::function<void(IAPSignals&)> request;
        Trace heard;
        // Expected totals after the row. The starter pack gives 10 of each and no ads as well.
        std::int32_t nukes, planes, coupons;
        bool noAds;
    } cases[] = {
        {"nuke",
         0,
         [](IAPSignals& s) { s.PurchaseNuke.Dispatch(); },
         {"buy nuke pending", "nukes 10", "free nukes", "purchased nuke", "items nuke nuke:10"},
         10,
         0,
         0,
         false},
        {"starter pack at the second price",
         1,
         [](IAPSignals& s) { s.PurchaseStarterPack.Dispatch(); },
         {"buy starter_pack_discounted pending", "nukes 10", "updated", "free nukes", "free planes",
          "coupons", "purchased starter_pack_discounted",
          "items starter_pack_discounted nuke:10 plane:10 video_coupon:10"},
         10,
         10,
         10,
         true},
        {"coupons, first price",
         0,
         [](IAPSignals& s) { s.PurchaseVideoCouponsV3.Dispatch(); },
         {"buy video_coupons_v2 pending", "coupons", "purchased video_coupons_v2",
          "items video_coupons_v2 video_coupon_v3:15"},
         0,
         0,
         15,
         false},
        {"coupons, second price",
         2,
         [](IAPSignals& s) { s.PurchaseVideoCouponsV3.Dispatch(); },
         {"buy video_coupons_v3 pending", "coupons", "purchased video_coupons_v3",
          "items video_coupons_v3 video_coupon_v3:25"},
         0,
         0,
         25,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one model, so it is emptied between them. The no-ads flag needs its own
        // call: the starter pack sets it, and the coupon rows after it expect it to be off.
        model->Clear();
        model->SetNoAdsPurchased(false);
        // Cleared after the model, so anything the reset itself announces is not counted as part
        // of the purchase.
        heard.clear();
        PurchaseCommand::pricingGroupSource = [group = c.pricingGroup] { return group; };

        c.request(*iap);
        // Can be compared at once, because the store answered within the dispatch.
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(model->GetFreeNukeCount(), c.nukes);
        EXPECT_EQ(model->GetFreePlaneCount(), c.planes);
        EXPECT_EQ(model->GetVideoCouponCount(), c.coupons);
        EXPECT_EQ(model->HasNoAdsPurchased(), c.noAds);
        EXPECT_FALSE(model->IsLastPurchaseInProgress());
    }
}

TEST_F(PurchaseCommandsTest, AFailedPurchaseOnlyEndsThePendingMark) {
    // Set before the first request, as the answer is given during the dispatch.
    approve = false;
    PurchaseCommand::pricingGroupSource = [] { return 0; };
    iap->PurchaseStarterPack.Dispatch();
    // Reaches the store only because the failed starter pack has released the mark; otherwise "buy
    // nuke" would be missing below.
    iap->PurchaseNuke.Dispatch();

    EXPECT_EQ(heard, (Trace{"buy starter_pack pending", "buy nuke pending"}));
    EXPECT_EQ(model->GetFreeNukeCount(), 0);
    EXPECT_FALSE(model->HasNoAdsPurchased());
    EXPECT_FALSE(model->HasStarterPackPurchased());
    EXPECT_FALSE(model->IsLastPurchaseInProgress());
    // The static mark has to drop together with the one the model reports.
    EXPECT_FALSE(IAPModel::tempIsLastPurchaseInProgress);
}


// The purchases of the shop's design data: a bucks pack, an offer, the no-ads product.
class ShopPurchaseCommandsTest : public PurchaseCommandsTest {
protected:
    void SetUp() override {
        // Runs first, since it makes the context, the signals and the model used below.
        PurchaseCommandsTest::SetUp();
        Resources::SetAssetsRoot(data.path());
        // The shop files refer to this entry by name: "medium_bucks" sells the product "medium",
        // which is worth 600 bucks.
        Write(ShopDataService::PRODUCTDATA_CONFIG_PATH, R"({"Products": [
            {"ProductId": "medium", "ProductType": "Bucks", "Transaction": "IAP", "Count": 600}]})");
        // The no-ads product names "medium" too, yet buying it is expected to add no bucks, only
        // the no-ads flag.
        Write(ShopDataService::SHOPDATA_CONFIG_PATH, R"({"ShopPacks": [
            {"IapId": "medium_bucks", "Product": "medium"}],
            "NoAdsProduct": {"IapId": "no_ads", "Product": "medium"}})");
        // Worth 5 nukes and 40 bucks by its product list.
        Write(ShopDataService::HARDCODED_OFFER_PATH, R"({"Offers": [
            {"IapId": "offer_combined", "Position": "Top", "Prefab": "Combined",
             "Products": [{"Type": "Nuke", "Amount": 5}, {"Type": "Bucks", "Amount": 40}]}]})");
        // This file and the next hold no entries but are still valid JSON, one an object with an
        // empty list, the other a bare array.
        Write(ShopDataService::MINI_SHOP_CONFIG_PATH, R"({"MiniShops": []})");
        Write(ShopDataService::EQUIPMENT_OFFER_CONFIG_PATH, "[]");
        InjectionBinder& binder = *context->injectionBinder();
        // Comes after all the files are written, so the shop's data can be read from here on.
        BindShopGrants(binder);
        context->commandBinder->Bind(iap->PurchaseShopPack).To<PurchaseShopPackCommand>();
        context->commandBinder->Bind(iap->PurchaseShopOffer).To<PurchaseShopOfferCommand>();
        context->commandBinder->Bind(iap->PurchaseNoAds).To<PurchaseNoAdsCommand>();
        // What a listener of the purchase sees of the bought offers.
        iap->OnProductPurchased.AddListener([this](const std::string&) {
            const auto& offers = model->PurchasedOffers();
            // The count is taken during the announcement: an offer has to be recorded by then and
            // shows 1, while a pack or the no-ads product shows 0.
            heard.push_back("offers bought " + std::to_string(offers.size()));
        });
    }
    void Write(const char* path, const char* text) const {
        // The path constants carry no extension, so it is added here.
        data.Write(std::string(path) + ".json", text);
    }
    TempFolder data;
};

TEST_F(ShopPurchaseCommandsTest, DesignDataPurchasesGrantAndAnnounceTheBoughtId) {
    const struct {
        const char* name;
        std::function<void(IAPSignals&)> request;
        Trace heard;
        // Totals of the row alone, since the counters are cleared before each: 600 for the pack, 0
        // for no ads, 40 for the offer.
        std::int64_t bucks;
        std::int32_t nukes;
    } cases[] = {
        {"bucks pack",
         [](IAPSignals& s) { s.PurchaseShopPack.Dispatch("medium_bucks"); },
         {"buy medium_bucks pending", "purchased medium_bucks", "offers bought 0",
          "items medium_bucks"},
         600,
         0},
        {"no ads: the shop file's product at any price group, announced as bought",
         [](IAPSignals& s) { s.PurchaseNoAds.Dispatch("main"); },
         {"buy no_ads pending", "updated", "purchased no_ads", "offers bought 0", "items no_ads"},
         0,
         0},
        {"offer, in the bought offers before it is announced",
         [](IAPSignals& s) { s.PurchaseShopOffer.Dispatch("offer_combined"); },
         {"buy offer_combined pending", "nukes 5", "purchased offer_combined", "offers bought 1",
          "items offer_combined"},
         40,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->Clear();
        heard.clear();
        // Every row runs at group 1, and the bought ids are still exactly those in the files, so
        // the group has no say over design data products.
        PurchaseCommand::pricingGroupSource = [] { return 1; };
        c.request(*iap);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(model->GetBucks(), c.bucks);
        EXPECT_EQ(model->GetFreeNukeCount(), c.nukes);
        EXPECT_FALSE(model->IsLastPurchaseInProgress());
    }
    // The offer's product list names only nukes and bucks, so these two flags do not come from its
    // amounts.
    EXPECT_TRUE(model->HasStorageBoostPurchased()) << "the combined offer's entitlements";
    EXPECT_TRUE(model->HasExtraTagPurchased());
    // Set by the no-ads row and still there after the Clear of the offer row, so Clear does not
    // touch this flag.
    EXPECT_TRUE(model->HasNoAdsPurchased());
}

TEST_F(ShopPurchaseCommandsTest, UnknownIdsAndASecondRequestNeverReachTheStore) {
    LogCapture log;
    iap->PurchaseShopPack.Dispatch("unknown_pack");
    iap->PurchaseShopOffer.Dispatch("unknown_offer");
    // Not even a "buy" line: an id missing from the design data is refused before the store is
    // asked.
    EXPECT_TRUE(heard.empty()) << testing::PrintToString(heard);
    EXPECT_TRUE(log->Contains(LogType::Error, "unknown_pack"));
    EXPECT_TRUE(log->Contains(LogType::Error, "unknown_offer"));
    // A refused id must not leave the mark up, or every later purchase would be turned away.
    EXPECT_FALSE(model->IsLastPurchaseInProgress());

    // Raised by hand, because the scripted store answers at once and never leaves a purchase open.
    model->SetLastPurchaseInProgress(true);  // a first purchase is still with the store
    iap->PurchaseNuke.Dispatch();
    // A known id this time, so the refusal can only come from the mark.
    iap->PurchaseShopPack.Dispatch("medium_bucks");
    EXPECT_TRUE(heard.empty()) << testing::PrintToString(heard);
    EXPECT_TRUE(log->Contains(LogType::Error, "another purchase is in progress"));
    // The refused requests must not lower a mark they did not raise, as the first purchase still
    // waits for its answer.
    EXPECT_TRUE(model->IsLastPurchaseInProgress()) << "the first one's mark stays";
    EXPECT_EQ(model->GetBucks(), 0);
}

}  // namespace
}  // namespace sv::test
