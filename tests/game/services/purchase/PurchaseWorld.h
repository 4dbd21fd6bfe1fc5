#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/context/MVCContext.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GlobalModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/services/purchase/HandlePurchaseClickCommand.h"
#include "game/services/purchase/PendingPurchaseHandler.h"
#include "game/services/purchase/PurchaseExtraTagCommand.h"
#include "game/services/purchase/PurchaseLayerBuyCommand.h"
#include "game/services/purchase/PurchaseNoAdsCommand.h"
#include "game/services/purchase/PurchaseNoAdsPackCommand.h"
#include "game/services/purchase/PurchaseNukeCommand.h"
#include "game/services/purchase/PurchasePlaneCommand.h"
#include "game/services/purchase/PurchaseShopOfferCommand.h"
#include "game/services/purchase/PurchaseShopPackCommand.h"
#include "game/services/purchase/PurchaseStarterPack_Command.h"
#include "game/services/purchase/PurchaseStorageBoostCommand.h"
#include "game/services/purchase/PurchaseVideoCouponsCommand.h"
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Pcg32Random.h"
#include "tests/support/TempFolder.h"

namespace sv::test {

// The design data of the purchase tests: two store packs, two hardcoded offers (one of them
// named like the storage boost, as the shop sells it), a mini-shop offer, a no-ads product
// of its own id, and a store catalogue that sells every id the purchases ask for.
inline void WritePurchaseData(const TempFolder& folder) {
    const auto write = [&folder](const char* path, const char* text) {
        folder.Write("assets/" + std::string(path) + ".json", text);
    };
    write(ShopDataService::PRODUCTDATA_CONFIG_PATH, R"({"Products": [
        {"ProductId": "medium", "ProductType": "Bucks", "Transaction": "IAP", "Count": 600},
        {"ProductId": "coupons", "ProductType": "VideoCoupon", "Transaction": "IAP", "Count": 12},
        {"ProductId": "no_ads", "ProductType": "RemoveAds", "Transaction": "IAP", "Count": 1}]})");
    write(ShopDataService::SHOPDATA_CONFIG_PATH, R"({"ShopPacks": [
        {"IapId": "medium_bucks", "Product": "medium"},
        {"IapId": "videoticket2", "Product": "coupons"}],
        "NoAdsProduct": {"IapId": "noads_cheap_v1", "Product": "no_ads"}})");
    write(ShopDataService::HARDCODED_OFFER_PATH, R"({"Offers": [
        {"IapId": "offer_combined", "Position": "Top", "Prefab": "Combined",
         "Products": [{"Type": "Nuke", "Amount": 5}, {"Type": "Bucks", "Amount": 40}]},
        {"IapId": "storage_boost", "Position": "Bottom", "Prefab": "StorageBoost",
         "Products": [{"Type": "Bucks", "Amount": 100}]}]})");
    write(ShopDataService::MINI_SHOP_CONFIG_PATH, R"({"MiniShops": [
        {"MiniShopKey": "remove_ads_offers", "Content": {"ShopPacks": [], "OfferDatas": [
            {"IapId": "no_ads_vip_offer", "Position": "Top", "Prefab": "Vip",
             "Products": [{"Type": "RemoveAds", "Amount": 1}, {"Type": "Bucks", "Amount": 500}]}]}}]})");
    write(ShopDataService::EQUIPMENT_OFFER_CONFIG_PATH, "[]");
    std::string catalogue = R"({"currency": "USD", "products": [)";
    const char* ids[] = {"nuke", "plane", "starter_pack", "starter_pack_discounted",
                         "no_ads_pack", "no_ads_pack_discounted", "no_ads", "noads_cheap_v1",
                         "video_coupons", "video_coupons_v2", "video_coupons_v3", "extra_tag",
                         "100tags_discounted", "storage_boost", "storage_boost_discounted",
                         "medium_bucks", "videoticket2", "offer_combined", "no_ads_vip_offer"};
    for (const char* id : ids) {
        catalogue += std::string(catalogue.back() == '[' ? "" : ",") + R"({"id": ")" + id +
                     R"(", "price": 1.99, "kind": "consumable"})";
    }
    write(LocalPurchaseLayer::kCataloguePath, (catalogue + "]}").c_str());
    Resources::SetAssetsRoot(folder.path() / "assets");
}

// The shop's data and the grant service with what it grants into; the purchase model, its
// store and the signal groups of purchases and models are bound already.
inline void BindShopGrants(InjectionBinder& binder) {
    using BX = BindingExtension;
    BX::BindCrossContextSingleton<ShopDataService>(binder);
    BX::BindCrossContextSingletonInstance<GlobalSignals>(binder);
    BX::BindCrossContextSingleton<IGlobalModel, GlobalModel>(binder);
    BX::BindCrossContextSingleton<IPlayerModel, PlayerModel>(binder);
    binder.Bind<IRandom>()
        .ToValue(std::static_pointer_cast<IRandom>(std::make_shared<Pcg32Random>()))
        .ToName(EquipmentService::kRandomStream)
        .CrossContext();
    BX::BindCrossContextSingleton<EquipmentService>(binder);
    BX::BindCrossContextSingleton<CurrencyService>(binder);
}

// The purchase rows of the game in one context over the given save store: every model a
// purchase grants into, the eleven purchase commands, the click router and the store bridge.
inline std::shared_ptr<MVCContext> MakePurchaseContext(std::shared_ptr<ISaveStore> store) {
    using BX = BindingExtension;
    auto context = MVCContext::Create<MVCContext>(GameObject::Create("Purchases"));
    InjectionBinder& binder = *context->injectionBinder();
    BX::BindCrossContextSingleton<ISaveStore>(binder, std::move(store));
    const auto iap = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
    BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
    BX::BindCrossContextSingleton<IIAPModel, IAPModel>(binder);
    BX::BindCrossContextSingleton<IEntityDataModel, EntityDataModel>(binder);
    BX::BindCrossContextSingleton<IRuntimeHqModel, RuntimeHqModel>(binder);
    BindShopGrants(binder);
    IMVCCommandBinder& commands = *context->commandBinder;
    commands.Bind(iap->OnPurchaseClick).To<HandlePurchaseClickCommand>();
    commands.Bind(iap->PurchaseShopPack).To<PurchaseShopPackCommand>();
    commands.Bind(iap->PurchaseShopOffer).To<PurchaseShopOfferCommand>();
    commands.Bind(iap->PurchaseNoAds).To<PurchaseNoAdsCommand>();
    commands.Bind(iap->PurchaseStarterPack).To<PurchaseStarterPack_Command>();
    commands.Bind(iap->PurchaseNoAdsPack).To<PurchaseNoAdsPackCommand>();
    commands.Bind(iap->PurchaseNuke).To<PurchaseNukeCommand>();
    commands.Bind(iap->PurchasePlane).To<PurchasePlaneCommand>();
    commands.Bind(iap->PurchaseExtraTag).To<PurchaseExtraTagCommand>();
    commands.Bind(iap->PurchaseVideoCoupons).To<PurchaseVideoCouponsCommand>();
    commands.Bind(iap->PurchaseVideoCouponsV3).To<PurchaseVideoCouponsV3Command>();
    commands.Bind(iap->PurchaseStorageBoost).To<PurchaseStorageBoostCommand>();
    commands.Bind(iap->OnBuyProduct).To<PurchaseLayerBuyCommand>();
    return context;
}

// Starts the store over `layer` as the game's start does: what an earlier run left pending goes
// to the context's handler. The handler is returned; it lives as long as it is held.
inline std::shared_ptr<PendingPurchaseHandler> StartStore(MVCContext& context,
                                                          std::shared_ptr<IPurchaseLayer> layer) {
    auto handler = std::make_shared<PendingPurchaseHandler>();
    context.injectionBinder()->Inject(*handler);
    layer->SetPendingPurchaseHandler(
        [handler](const PurchaseOutcome& outcome) { handler->Handle(outcome); });
    Sdk::SetPurchases(layer);
    layer->Initialize({});
    return handler;
}

// Steps frames of 1/60 s until `done`, at most `frames` of them; true when it came.
inline bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    return done();
}

}  // namespace sv::test
