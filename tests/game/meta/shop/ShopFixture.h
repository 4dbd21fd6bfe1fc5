/*
 * Sets up the shop for tests: it writes a small catalogue to a temporary folder, binds the
 * services over it and records the panels they open. SetUp prepares only the data, the clock and
 * the listener; a test or derived fixture calls Start to create the services. The store, clock,
 * purchase model and signals belong to the fixture and outlive a run, while the binder and its
 * singletons are replaced by the next Start. Restart therefore behaves like closing and reopening
 * the game over the same save.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/GlobalModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/meta/equipment/EquipmentService.h"
#include "platform/store/Pcg32Random.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/meta/shop/ShopService.h"
#include "game/meta/shop/TimedClaimService.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/IClock.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {

// A small catalogue: a free bucks claim, a rewarded one, a store pack, a chest for bucks, a
// pack whose product is missing and an offer sold both as a pack and as an offer.
inline constexpr const char* kShopFixtureProducts = R"({"Products": [
    {"ProductId": "free", "ProductType": "Bucks", "Transaction": "Free", "Count": 50, "Target": 0},
    {"ProductId": "rewarded", "ProductType": "Bucks", "Transaction": "RewardedAd", "Count": 100, "Target": 0},
    {"ProductId": "medium", "ProductType": "Bucks", "Transaction": "IAP", "Count": 600, "Target": 0},
    {"ProductId": "chest", "ProductType": "Chest", "Transaction": "Bucks", "Cost": 150, "Count": 1, "Target": 2, "StringTarget": "Shop"}
]})";
// Pack ids and product ids differ in places, such as "medium_bucks" for "medium", so code that
// mixes up the two finds nothing. "lost" sits in the middle of the list, which shows whether a
// dropped pack leaves a gap in the numbering.
inline constexpr const char* kShopFixturePacks = R"({"ShopPacks": [
    {"IapId": "free", "Product": "free"},
    {"IapId": "lost", "Product": "gone"},
    {"IapId": "rewarded", "Product": "rewarded"},
    {"IapId": "medium_bucks", "Product": "medium"},
    {"IapId": "chest", "Product": "chest"},
    {"IapId": "offer_combined", "Product": "medium"}
], "NoAdsProduct": {"IapId": "no_ads", "Product": "medium"}})";
// The offer holds nukes and planes while the pack of the same id holds 600 bucks, so the items
// shown after a purchase tell which of the two was used.
inline constexpr const char* kShopFixtureOffers = R"({"Offers": [
    {"IapId": "offer_combined", "Position": "Top", "Prefab": "Combined",
     "Products": [{"Type": "Nuke", "Amount": 5}, {"Type": "Plane", "Amount": 5}]}
]})";

// The shop's services over the fixture data, a memory store and a clock set by hand.
class ShopFixture : public SdkFixture {
protected:
    // The moment in UTC seconds at which tests begin; expected refresh times are written as
    // offsets from it.
    static constexpr std::int64_t kStart = 1'800'000'000;

    void SetUp() override {
        SdkFixture::SetUp();
        // The subfolder must stay the same as the prefix in WriteData, or the services would look
        // for files where none were written.
        Resources::SetAssetsRoot(folder.path() / "assets");
        WriteData(ShopDataService::PRODUCTDATA_CONFIG_PATH, kShopFixtureProducts);
        WriteData(ShopDataService::SHOPDATA_CONFIG_PATH, kShopFixturePacks);
        WriteData(ShopDataService::HARDCODED_OFFER_PATH, kShopFixtureOffers);
        WriteData(ShopDataService::MINI_SHOP_CONFIG_PATH, R"({"MiniShops": []})");
        WriteData(ShopDataService::EQUIPMENT_OFFER_CONFIG_PATH, "[]");
        clock->SetUtcSeconds(kStart);
        // The listener is added once here, not in Start, because the signal object survives a
        // restart; adding it per run would record each panel twice.
        screenSignals->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
            opened.push_back(args.PanelKey);
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // panel without items is still recorded and shownItems keeps its previous value.
            if (const auto* items = std::any_cast<std::vector<ProductItem>>(&args.PanelParam)) {
                shownItems = *items;
            }
        });
    }
    void TearDown() override {
        // Either pointer is null when a test never called Start. Disposing comes before the base
        // teardown, while the things the services use still exist.
        if (timed) {
            timed->Dispose();
        }
        if (shop) {
            shop->Dispose();
        }
        SdkFixture::TearDown();
    }
    void WriteData(const char* path, const char* text) const {
        folder.Write("assets/" + std::string(path) + ".json", text);
    }

    // Binds and creates the services, as a start of the game does.
    void Start() {
        // A new binder has no singletons yet, so the services below are built afresh and have to
        // load their state from the store.
        binder = std::make_unique<InjectionBinder>();
        binder->Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store));
        binder->Bind<IClock>().ToValue(std::shared_ptr<IClock>(clock));
        // The purchase model is bound as a value, so its counters carry over a restart in memory,
        // unlike the global model and the claim service, which are created anew.
        binder->Bind<IIAPModel>().ToValue(std::shared_ptr<IIAPModel>(iap));
        binder->Bind<IGlobalModel>().To<GlobalModel>().ToSingleton();
        binder->Bind<ModelSignals>().ToValue(modelSignals);
        binder->Bind<IAPSignals>().ToValue(iapSignals);
        binder->Bind<GlobalSignals>().ToValue(globalSignals);
        binder->Bind<ScreenSignals>().ToValue(screenSignals);
        binder->Bind<ShopDataService>().To<ShopDataService>().ToSingleton();
        binder->Bind<TimedClaimService>().To<TimedClaimService>().ToSingleton();
        binder->Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        // The random source is bound under the equipment service's stream name, so a request for
        // an unnamed IRandom would not match this binding.
        binder->Bind<IRandom>()
            .ToValue(std::static_pointer_cast<IRandom>(std::make_shared<Pcg32Random>()))
            .ToName(EquipmentService::kRandomStream);
        binder->Bind<EquipmentService>().ToSingleton();
        binder->Bind<CurrencyService>().To<CurrencyService>().ToSingleton();
        binder->Bind<ShopService>().To<ShopService>().ToSingleton();
        global = binder->GetInstance<IGlobalModel>();
        timed = binder->GetInstance<TimedClaimService>();
        shop = binder->GetInstance<ShopService>();
    }
    // Ends this run and starts another over the same store.
    void Restart() {
        // Needs an earlier Start, since the pointers are not checked. The old services are
        // disposed first because old and new ones share the same signal objects, and a listener
        // left behind would answer next to its successor.
        timed->Dispose();
        shop->Dispose();
        Start();
    }

    // Target 0 and an empty string target are part of the item's identity: tests compare these
    // items whole with those in the claim table and in the success panel.
    static ProductItem Bucks(std::int64_t amount) {
        return {ProductType::Bucks, amount, 0, std::string()};
    }

    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<IAPModel> iap = std::make_shared<IAPModel>();
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<IAPSignals> iapSignals = std::make_shared<IAPSignals>();
    std::shared_ptr<GlobalSignals> globalSignals = std::make_shared<GlobalSignals>();
    std::shared_ptr<ScreenSignals> screenSignals = std::make_shared<ScreenSignals>();
    std::unique_ptr<InjectionBinder> binder;
    std::shared_ptr<IGlobalModel> global;
    std::shared_ptr<TimedClaimService> timed;
    std::shared_ptr<ShopService> shop;
    // Grows over the whole test, with one key for each panel opened, whereas shownItems holds just
    // the latest list.
    std::vector<std::string> opened;
    std::vector<ProductItem> shownItems;
};

}  // namespace sv::test
