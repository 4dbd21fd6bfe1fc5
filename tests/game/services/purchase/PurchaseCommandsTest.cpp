#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/models/IAPModel.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/services/purchase/PurchaseNukeCommand.h"
#include "game/services/purchase/PurchaseStarterPack_Command.h"
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/BindingExtension.h"
#include "tests/framework/context/ContextTestSupport.h"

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
        iap = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
        models = BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
        model = BX::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(binder);
        context->commandBinder->Bind(iap->PurchaseNuke).To<PurchaseNukeCommand>();
        context->commandBinder->Bind(iap->PurchaseStarterPack).To<PurchaseStarterPack_Command>();
        context->commandBinder->Bind(iap->PurchaseVideoCouponsV3)
            .To<PurchaseVideoCouponsV3Command>();
        iap->OnBuyProduct.AddListener([this](const std::string& id,
                                             const std::function<void(bool, StoreProduct)>& done) {
            heard.push_back("buy " + id + (model->IsLastPurchaseInProgress() ? " pending" : ""));
            done(approve, StoreProduct{id, "", 0.0, ""});
        });
        Listen();
    }
    void TearDown() override {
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
    bool approve = true;
    Trace heard;
};

TEST_F(PurchaseCommandsTest, ASuccessfulPurchaseGrantsAndAnnouncesInOrder) {
    const struct {
        const char* name;
        int pricingGroup;
        std::function<void(IAPSignals&)> request;
        Trace heard;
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
        model->Clear();
        model->SetNoAdsPurchased(false);
        heard.clear();
        PurchaseCommand::pricingGroupSource = [group = c.pricingGroup] { return group; };

        c.request(*iap);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(model->GetFreeNukeCount(), c.nukes);
        EXPECT_EQ(model->GetFreePlaneCount(), c.planes);
        EXPECT_EQ(model->GetVideoCouponCount(), c.coupons);
        EXPECT_EQ(model->HasNoAdsPurchased(), c.noAds);
        EXPECT_FALSE(model->IsLastPurchaseInProgress());
    }
}

TEST_F(PurchaseCommandsTest, AFailedPurchaseOnlyEndsThePendingMark) {
    approve = false;
    PurchaseCommand::pricingGroupSource = [] { return 0; };
    iap->PurchaseStarterPack.Dispatch();
    iap->PurchaseNuke.Dispatch();

    EXPECT_EQ(heard, (Trace{"buy starter_pack pending", "buy nuke pending"}));
    EXPECT_EQ(model->GetFreeNukeCount(), 0);
    EXPECT_FALSE(model->HasNoAdsPurchased());
    EXPECT_FALSE(model->HasStarterPackPurchased());
    EXPECT_FALSE(model->IsLastPurchaseInProgress());
    EXPECT_FALSE(IAPModel::tempIsLastPurchaseInProgress);
}

}  // namespace
}  // namespace sv::test
