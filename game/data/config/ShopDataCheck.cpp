/*
 * Reads the store catalogue and the shop's design files one after another and reports each broken
 * rule with its file and field path. Two lookup tables carry facts between files: the ids in the
 * store catalogue, and how each product is paid. They are filled first, because the pack and offer
 * checks that follow only look things up in them. A fault does not stop the run, so one pass can
 * list many.
 */
#include "game/data/config/ShopDataCheck.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/config/ConfigProblems.h"
#include "game/data/meta/ShopData.h"
#include "platform/store/Serializer.h"
#include "platform/store/StoreError.h"

namespace sv {

namespace {

constexpr std::string_view kShopPath = "Data/Config/shop_data";
constexpr std::string_view kProductPath = "Data/Config/product_data";
constexpr std::string_view kOfferPath = "Data/Config/hardcoded_offer_data";
constexpr std::string_view kMiniShopPath = "Data/Config/mini_shop_data";
constexpr std::string_view kEquipmentOfferPath = "Data/Config/equipment_section_offers";
constexpr std::string_view kStoreCataloguePath = "Data/Store/catalogue";
// The message in CheckAmount spells this limit out as text, so change both together.
constexpr std::int64_t kMaxAmount = 1000;

std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// The file's records; a missing or unreadable file is reported and gives nothing.
template <class T>
std::optional<T> Read(std::string_view path) {
    // Problems are gathered under the file name with its extension, while the reader takes the
    // path without it.
    FileProblems problems(std::string(path) + ".json");
    const std::optional<Json> json = detail::ReadConfigJson(path, problems);
    std::optional<T> records;
    if (json) {
        // A record that does not fit its type throws StoreError; it is caught here so that the
        // remaining files are still checked.
        try {
            records = Serializer::FromJson<T>(*json, problems.file());
        } catch (const StoreError& e) {
            problems.FatalLine(e.what());
        }
    }
    // Comes after the conversion, so that faults from reading and from converting both go out.
    problems.ReportAll();
    return records;
}

// Collects the ids from the catalogue's "products" array. The JSON is walked by hand, and an entry
// that is not an object or has no string id is skipped without a report. If nothing can be read
// the set is empty, and each store id checked later is reported as unknown.
std::set<std::string, std::less<>> StoreIds() {
    FileProblems problems(std::string(kStoreCataloguePath) + ".json");
    std::set<std::string, std::less<>> ids;
    if (const std::optional<Json> json = detail::ReadConfigJson(kStoreCataloguePath, problems)) {
        // Anything but an object gives end(), which the next test treats like a missing "products"
        // field.
        const auto products = json->is_object() ? json->find("products") : json->end();
        if (products != json->end() && products->is_array()) {
            for (const Json& product : *products) {
                if (product.is_object() && product.contains("id") && product["id"].is_string()) {
                    ids.insert(product["id"].get<std::string>());
                }
            }
        }
    }
    problems.ReportAll();
    return ids;
}

// Holds the lookup tables for one run; Run adds to transactions_ without clearing it, so each
// check starts from a new object.
class ShopCheck {
public:
    void Run() {
        storeIds_ = StoreIds();
        // Must come before the packs, which look up their product in transactions_. If this file
        // cannot be read, that table stays empty and each pack is reported as naming no product.
        if (const auto catalogue = Read<ProductData>(kProductPath)) {
            CheckProducts(catalogue->Products);
        }
        if (const auto shop = Read<ShopData>(kShopPath)) {
            const std::string file = File(kShopPath);
            for (std::size_t i = 0; i < shop->ShopPacks.size(); ++i) {
                CheckPack(shop->ShopPacks[i], file, At("ShopPacks", i));
            }
            // The no-ads product is a single pack outside the list, held to the same rules.
            CheckPack(shop->NoAdsProduct, file, "NoAdsProduct");
        }
        if (const auto offers = Read<HardcodedOfferData>(kOfferPath)) {
            CheckOffers(offers->Offers, File(kOfferPath), "Offers");
        }
        if (const auto miniShops = Read<MiniShopConfig>(kMiniShopPath)) {
            const std::string file = File(kMiniShopPath);
            for (std::size_t m = 0; m < miniShops->MiniShops.size(); ++m) {
                const MiniShopData& miniShop = miniShops->MiniShops[m];
                const std::string where = At("MiniShops", m);
                if (miniShop.MiniShopKey.empty()) {
                    ConfigProblems::Report(file, where + ".MiniShopKey", "a mini-shop needs a key");
                }
                for (std::size_t i = 0; i < miniShop.Content.ShopPacks.size(); ++i) {
                    CheckPack(miniShop.Content.ShopPacks[i], file,
                              where + ".Content." + At("ShopPacks", i));
                }
                CheckOffers(miniShop.Content.OfferDatas, file, where + ".Content.OfferDatas");
            }
        }
        // This file is a bare array with no field name around it, hence the empty list name.
        if (const auto equipment = Read<std::vector<OfferData>>(kEquipmentOfferPath)) {
            CheckOffers(*equipment, File(kEquipmentOfferPath), "");
        }
    }

private:
    static std::string File(std::string_view path) { return std::string(path) + ".json"; }

    // Checks each product on its own and records how it is paid. The tests are independent, so one
    // row can report several faults.
    void CheckProducts(const std::vector<Product>& products) {
        const std::string file = File(kProductPath);
        // Maps each id to its first row, which the repeat message names.
        std::map<std::string, std::size_t, std::less<>> seen;
        for (std::size_t i = 0; i < products.size(); ++i) {
            const Product& product = products[i];
            const std::string where = At("Products", i);
            // An empty id is reported as missing and never enters the map, so two empty ids are
            // not called repeats.
            if (product.ProductId.empty()) {
                ConfigProblems::Report(file, where + ".ProductId", "a product needs an id");
            } else if (const auto [it, added] = seen.emplace(product.ProductId, i); !added) {
                ConfigProblems::Report(file, where + ".ProductId",
                                       "\"" + product.ProductId + "\" repeats " +
                                           At("Products", it->second));
            }
            if (product.ProductType == ProductType::None) {
                ConfigProblems::Report(file, where + ".ProductType", "a product needs a type");
            }
            if (product.Transaction == TransactionType::None) {
                ConfigProblems::Report(file, where + ".Transaction",
                                       "a product needs a way to be paid");
            }
            if (product.Cost < 0) {
                ConfigProblems::Report(file, where + ".Cost", "a price is not below 0");
            }
            CheckAmount(product.Count, file, where + ".Count");
            // The first row of a repeated id wins: if row 0 is IAP and row 3 has the same id as
            // Free, packs are judged as IAP.
            transactions_.emplace(product.ProductId, product.Transaction);
        }
    }

    // Resolves the pack's product first, since the way it is paid decides whether a store id is
    // required.
    void CheckPack(const ShopPackData& pack, const std::string& file, const std::string& where) {
        const auto product = transactions_.find(pack.Product);
        if (product == transactions_.end()) {
            ConfigProblems::Report(file, where + ".Product",
                                   "no product named \"" + pack.Product + "\"");
        } else if (product->second == TransactionType::IAP) {
            // A pack paid in another way, such as Bucks, may leave IapId empty.
            CheckStoreId(pack.IapId, file, where + ".IapId");
        }
    }

    // Serves three files; `list` is the path of the array within the file, built up by the caller.
    void CheckOffers(const std::vector<OfferData>& offers, const std::string& file,
                     const std::string& list) {
        for (std::size_t i = 0; i < offers.size(); ++i) {
            const OfferData& offer = offers[i];
            // With "Offers" the third entry is "Offers[2]"; with an empty list name it is just
            // "[2]".
            const std::string where = list.empty() ? "[" + std::to_string(i) + "]" : At(list, i);
            // Unlike a pack, an offer is not looked up in transactions_, so its store id is
            // checked in each case.
            CheckStoreId(offer.IapId, file, where + ".IapId");
            if (offer.Position != ShopPosition::Top && offer.Position != ShopPosition::Bottom) {
                ConfigProblems::Report(file, where + ".Position", "expected Top (0) or Bottom (1)");
            }
            if (offer.Products.empty()) {
                ConfigProblems::Report(file, where + ".Products", "an offer grants something");
            }
            for (std::size_t p = 0; p < offer.Products.size(); ++p) {
                const ProductItem& item = offer.Products[p];
                if (item.Type == ProductType::None) {
                    ConfigProblems::Report(file, where + "." + At("Products", p) + ".Type",
                                           "an item needs a type");
                }
                // The path goes down to the item, for example "Offers[2].Products[0].Amount".
                CheckAmount(item.Amount, file, where + "." + At("Products", p) + ".Amount");
            }
        }
    }

    void CheckStoreId(const std::string& id, const std::string& file, const std::string& where) {
        if (!storeIds_.contains(id)) {
            ConfigProblems::Report(file, where, "\"" + id + "\" is not in the store catalogue");
        }
    }

    static void CheckAmount(std::int64_t amount, const std::string& file,
                            const std::string& where) {
        // Both ends are allowed: 1 and 1000 pass, 0 and 1001 are reported.
        if (amount < 1 || amount > kMaxAmount) {
            ConfigProblems::Report(file, where, "an amount is from 1 to 1000");
        }
    }

    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> storeIds_;
    std::map<std::string, TransactionType, std::less<>> transactions_;
};

}  // namespace

void CheckShopData() {
    ShopCheck().Run();
}

}  // namespace sv
