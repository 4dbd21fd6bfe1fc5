/*
 * Writes small JSON catalogues into a temporary folder, points the resource loader at it and
 * queries the shop data service built by the binder. The catalogues share ids and mix notations on
 * purpose, so the expected results show which source wins and how values are read. Ownership flags
 * are changed on the purchase model that the binder also hands out, and the offer lists are asked
 * for again after each change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IAPModel.h"
#include "game/meta/shop/ShopDataService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace sv::test {
namespace {

// Enum fields come both as names and as numbers: the tests expect 13 to read as Bucks and 4 as
// RewardedAd. "medium_bucks" leaves out its target.
constexpr const char* kProducts = R"({"Products": [
    {"ProductId": "free_bucks", "ProductType": "Bucks", "Transaction": "Free", "Count": 50, "Target": 0},
    {"ProductId": "ad_bucks", "ProductType": 13, "Transaction": 4, "Count": 100, "Target": 0},
    {"ProductId": "medium_bucks", "ProductType": "Bucks", "Transaction": "IAP", "Count": 600}
]})";

// Two packs share the id "twice", and the first names a product that kProducts lacks. That tells a
// lookup that stops at the first pack from one that goes on until a product resolves.
constexpr const char* kShop = R"({"ShopPacks": [
    {"IapId": "twice", "Product": "gone"},
    {"IapId": "twice", "Product": "medium_bucks"},
    {"IapId": "medium_bucks", "Product": "medium_bucks"}
], "NoAdsProduct": {"IapId": "no_ads_discounted", "Product": "medium_bucks"}})";

// Positions also come in both notations: 0 counts as top and 1 as bottom, while 7 is neither.
// "shared" appears again in kMiniShops with another prefab, so the prefab found tells which source
// answered.
constexpr const char* kOffers = R"({"Offers": [
    {"IapId": "starter_pack", "Position": 0, "Prefab": "Starter", "Products": [{"Type": "Nuke", "Amount": 10}]},
    {"IapId": "offer_combined", "Position": "Top", "Prefab": "Combined", "Products": []},
    {"IapId": "storage_boost", "Position": "Bottom", "Prefab": "Storage", "Products": []},
    {"IapId": "storage_boost_discounted", "Position": 1, "Prefab": "Storage", "Products": []},
    {"IapId": "extra_tag", "Position": "Bottom", "Prefab": "Tag", "Products": []},
    {"IapId": "shared", "Position": 7, "Prefab": "FromShop", "Products": []}
]})";

constexpr const char* kMiniShops = R"({"MiniShops": [
    {"MiniShopKey": "empty", "Content": {}},
    {"MiniShopKey": "tired_of_ads", "Content": {"OfferDatas": [
        {"IapId": "shared", "Prefab": "FromMiniShop", "Products": []},
        {"IapId": "mini_only", "Prefab": "Mini", "Products": [{"Type": "Bucks", "Amount": 5}]}]}}
]})";

// The root here is a bare array, unlike the other files. "mini_only" repeats an id from kMiniShops
// to test the lookup order.
constexpr const char* kEquipment = R"([
    {"IapId": "mini_only", "Prefab": "FromEquipment", "Products": []},
    {"IapId": "equipment_starter_pack", "Prefab": "Equipment", "Products": []}
])";

class ShopDataServiceTest : public EngineTest {
protected:
    // The files and both bindings are in place before GetInstance asks for the service, so
    // whatever it resolves or reads from then on is the test's own.
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetAssetsRoot(folder.path());
        Write(ShopDataService::PRODUCTDATA_CONFIG_PATH, kProducts);
        Write(ShopDataService::SHOPDATA_CONFIG_PATH, kShop);
        Write(ShopDataService::HARDCODED_OFFER_PATH, kOffers);
        Write(ShopDataService::MINI_SHOP_CONFIG_PATH, kMiniShops);
        Write(ShopDataService::EQUIPMENT_OFFER_CONFIG_PATH, kEquipment);
        binder.Bind<ISaveStore>().ToValue(
            std::static_pointer_cast<ISaveStore>(std::make_shared<MemorySaveStore>()));
        // Binds the same object the fixture keeps in `iap`, so flags a test sets later are the
        // ones seen through the binder.
        binder.Bind<IIAPModel>().ToValue(std::shared_ptr<IIAPModel>(iap));
        binder.Bind<ShopDataService>().To<ShopDataService>().ToSingleton();
        data = binder.GetInstance<ShopDataService>();
    }
    void Write(const char* path, const char* text) const {
        // The path constants carry no extension, so it is added here to name the file on disk.
        folder.Write(std::string(path) + ".json", text);
    }
    // Flattens both lists into one, top tiles first, so a single comparison checks position, order
    // and absence.
    std::vector<std::string> VisibleOffers() const {
        std::vector<SpecialOfferData> top;
        std::vector<SpecialOfferData> bottom;
        data->GetHardcodedOfferViewDatas(top, bottom);
        std::vector<std::string> ids;
        for (const auto& tile : top) {
            ids.push_back("top " + tile.IapId);
        }
        for (const auto& tile : bottom) {
            ids.push_back("bottom " + tile.IapId);
        }
        return ids;
    }

    TempFolder folder;
    std::shared_ptr<IAPModel> iap = std::make_shared<IAPModel>();
    InjectionBinder binder;
    std::shared_ptr<ShopDataService> data;
};

ProductItem Bucks(std::int64_t amount, std::optional<std::int32_t> target) {
    return {ProductType::Bucks, amount, target, std::nullopt};
}

TEST_F(ShopDataServiceTest, LookupsTakeTheFirstMatchInTheirOrder) {
    // The first "twice" pack points to "gone", so the answer is empty even though the second would
    // give "medium_bucks".
    EXPECT_FALSE(data->FindProduct(StringHash("twice")))
        << "only the first pack of an id counts, though a later one resolves";
    ASSERT_TRUE(data->FindProduct(StringHash("medium_bucks")));
    EXPECT_EQ(data->FindProduct(StringHash("medium_bucks"))->Count, 600);
    EXPECT_EQ(data->GetNoAdsPack().IapId, "no_ads_discounted");
    EXPECT_FALSE(data->FindProduct(StringHash("unknown")));

    struct Case {
        const char* id;
        const char* prefab;  // null: not found
    };
    // Hardcoded offers come before mini-shops, and mini-shops before equipment: "shared" resolves
    // to "FromShop", "mini_only" to "Mini", and only an id found in neither reaches the equipment
    // file.
    for (const Case c : {Case{"shared", "FromShop"}, Case{"mini_only", "Mini"},
                         Case{"equipment_starter_pack", "Equipment"}, Case{"nothing", nullptr}}) {
        const std::optional<OfferData> offer = data->FindOffer(StringHash(c.id));
        ASSERT_EQ(offer.has_value(), c.prefab != nullptr) << c.id;
        if (offer) {
            EXPECT_EQ(offer->Prefab, c.prefab) << c.id;
        }
    }
    // A known shop with no offers gives a content object with an empty list; an unknown key gives
    // null. Callers can tell the two apart.
    ASSERT_NE(data->GetMiniShopContent(StringHash("empty")), nullptr);
    EXPECT_TRUE(data->GetMiniShopContent(StringHash("empty"))->OfferDatas.empty());
    EXPECT_EQ(data->GetMiniShopContent(StringHash("remove_ads_offers")), nullptr);
    std::vector<OfferData> equipment;
    data->GetEquipmentOfferDatas(equipment);
    // The equipment list keeps its own "mini_only" entry, although a lookup by that id gives the
    // mini-shop's.
    EXPECT_EQ(equipment.size(), 2u);
}

TEST_F(ShopDataServiceTest, ATimedClaimProductMatchesTypeTargetAndAmount) {
    struct Case {
        ProductItem item;
        const char* product;  // null: none
    };
    // The item's amount has to equal the catalogue's count: 50 finds "free_bucks" and 100 finds
    // "ad_bucks". 600 equals the count of "medium_bucks", but that record is sold by IAP and has
    // no target.
    const Case cases[] = {
        {Bucks(50, 0), "free_bucks"},
        {Bucks(100, 0), "ad_bucks"},
        {Bucks(60, 0), nullptr},            // the amount differs from the catalogue's count
        {Bucks(50, std::nullopt), nullptr},  // an item without a target never matches
        {Bucks(600, 0), nullptr},           // a store pack is no timed claim
    };
    for (const Case& c : cases) {
        const std::optional<Product> found = data->FindTimedClaimProduct(c.item);
        ASSERT_EQ(found.has_value(), c.product != nullptr) << c.item.Amount;
        if (found) {
            EXPECT_EQ(found->ProductId, c.product);
        }
    }
    // This overload takes no amount; "ad_bucks" is the one Bucks record with a rewarded-ad
    // transaction.
    ASSERT_TRUE(data->FindTimedClaimProduct(TransactionType::RewardedAd, ProductType::Bucks));
    EXPECT_EQ(data->FindTimedClaimProduct(TransactionType::RewardedAd, ProductType::Bucks)->ProductId,
              "ad_bucks");
}

TEST_F(ShopDataServiceTest, OffersShowByTheOwnedEntitlements) {
    struct Case {
        bool storageBoost, extraTag, starterPack;
        std::vector<std::string> shown;
    };
    // The combined offer shows while neither the storage boost nor the extra tag is owned. Owning
    // one replaces it with the separate offers for the other: with the tag owned, both storage
    // tiles appear at the bottom.
    const Case cases[] = {
        {false, false, false, {"top starter_pack", "top offer_combined"}},
        {false, true, false,
         {"top starter_pack", "bottom storage_boost", "bottom storage_boost_discounted"}},
        {true, false, false, {"top starter_pack", "bottom extra_tag"}},
        {true, true, true, {}},
    };
    for (const Case& c : cases) {
        iap->SetStorageBoostPurchased(c.storageBoost);
        iap->SetExtraTagPurchased(c.extraTag);
        iap->SetStarterPackPurchased(c.starterPack);
        EXPECT_EQ(VisibleOffers(), c.shown)
            << c.storageBoost << c.extraTag << c.starterPack
            << " (a discounted variant hides with its family; position 7 shows nowhere)";
    }
    // The last case left all three flags set, so they are cleared to leave no-ads as the only
    // entitlement.
    iap->SetStorageBoostPurchased(false);
    iap->SetExtraTagPurchased(false);
    iap->SetStarterPackPurchased(false);
    iap->SetNoAdsPurchased(true);
    EXPECT_EQ(VisibleOffers(), std::vector<std::string>{"top offer_combined"})
        << "no-ads owned hides the starter pack";
}

TEST_F(ShopDataServiceTest, AStoreWithoutTheRecordPricesBuy) {
    // The price is the store's formatted text, not the number beside it; an id with no record
    // falls back to "Buy".
    EXPECT_EQ(ShopDataService::GetPrice({{"medium_bucks", "$4.99", 4.99, "USD", {}}},
                                        StringHash("medium_bucks")),
              "$4.99");
    EXPECT_EQ(ShopDataService::GetPrice({{"medium_bucks", "$4.99", 4.99, "USD", {}}},
                                        StringHash("large_bucks")),
              "Buy");
}

TEST_F(ShopDataServiceTest, ABrokenFileIsReportedOnceWithItsFieldAndCountsAsEmpty) {
    // Rewriting files after SetUp works because the service reads each one at its first query. The
    // three faults differ: a field of the wrong type, JSON cut short and a missing file.
    Write(ShopDataService::SHOPDATA_CONFIG_PATH,
          R"({"ShopPacks": [{"IapId": "a", "Product": 5}]})");
    Write(ShopDataService::MINI_SHOP_CONFIG_PATH, R"({"MiniShops": [)");
    std::filesystem::remove(folder.path() / (std::string(ShopDataService::PRODUCTDATA_CONFIG_PATH) + ".json"));
    LogCapture log;
    EXPECT_TRUE(data->GetShopPacks().empty());
    // The repeated call gives the empty result again without a second report, so five queries
    // leave three errors.
    EXPECT_TRUE(data->GetShopPacks().empty());
    EXPECT_EQ(data->GetMiniShopContent(StringHash("tired_of_ads")), nullptr);
    EXPECT_TRUE(data->GetProducts().empty());
    EXPECT_TRUE(data->GetProducts().empty());
    const std::vector<std::string> errors = log->Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
    // Errors follow the order of the queries: shop, mini-shop, products. The first also names the
    // path of the faulty field, down to the array index.
    EXPECT_NE(errors[0].find("shop_data.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("ShopPacks[0].Product"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("mini_shop_data.json"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("product_data.json"), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace sv::test
