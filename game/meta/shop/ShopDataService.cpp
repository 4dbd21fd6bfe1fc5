/*
 * Loads the shop's design data on demand and answers lookups over it. The getters go through one
 * loader that fills an optional slot per file, and the searches are built on those getters, so
 * whichever call comes first triggers the read. Searches run in file order and the first match
 * wins. The offer tiles also combine this data with the purchase model's entitlements and the
 * store's price records.
 */
#include "game/meta/shop/ShopDataService.h"

#include "game/data/meta/ProductStrings.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/store/Serializer.h"
#include "platform/store/StoreError.h"

namespace sv {

namespace {

// The file's records, or an empty set (reported once) when it is missing or broken.
template <class T>
const T& LoadOnce(std::optional<T>& slot, const char* path) {
    // A filled slot is the sign that loading was tried, whether or not it succeeded. Slots are not
    // replaced after that first call, so the references and pointers handed out stay valid as long
    // as the service lives.
    if (slot) {
        return *slot;
    }
    // Filling the slot before reading makes a missing file count as loaded and empty, so later
    // calls neither read nor log again.
    slot.emplace();
    const std::optional<Resources::TextFile> file = Resources::ReadTextFile(path);
    if (!file) {
        Debug::LogError(std::string("Shop data missing: ") + path + ".json");
        return *slot;
    }
    try {
        Serializer::FromText(file->text, *slot, file->file);
    } catch (const StoreError& e) {
        Debug::LogError(std::string("Shop data unreadable: ") + e.what());
        // Parsing writes straight into the slot and may have filled part of it before throwing. A
        // fresh value drops those half-read records.
        slot.emplace();
    }
    return *slot;
}

// Both price variants of a product family.
bool IsFamily(StringHash id, const char* first, const char* second) {
    return id == StringHash(first) || id == StringHash(second);
}

// The result points into the given vector, so it lives no longer than that vector's contents; null
// means no match.
const OfferData* FirstOffer(const std::vector<OfferData>& offers, StringHash id) {
    for (const OfferData& offer : offers) {
        if (StringHash(offer.IapId) == id) {
            return &offer;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<ShopPackData>& ShopDataService::GetShopPacks() {
    return LoadOnce(shopData_, SHOPDATA_CONFIG_PATH).ShopPacks;
}

const ShopPackData& ShopDataService::GetNoAdsPack() {
    // Shares its slot with GetShopPacks, so one read serves both. After a failed load this is a
    // default-constructed pack, not a null.
    return LoadOnce(shopData_, SHOPDATA_CONFIG_PATH).NoAdsProduct;
}

const std::vector<Product>& ShopDataService::GetProducts() {
    return LoadOnce(productData_, PRODUCTDATA_CONFIG_PATH).Products;
}

const std::vector<OfferData>& ShopDataService::GetHardcodedOffers() {
    return LoadOnce(hardcodedOffers_, HARDCODED_OFFER_PATH).Offers;
}

const std::vector<MiniShopData>& ShopDataService::GetMiniShops() {
    return LoadOnce(miniShops_, MINI_SHOP_CONFIG_PATH).MiniShops;
}

const std::vector<OfferData>& ShopDataService::GetEquipmentOffers() {
    return LoadOnce(equipmentOffers_, EQUIPMENT_OFFER_CONFIG_PATH);
}

std::optional<Product> ShopDataService::FindProduct(const ShopPackData& pack) {
    for (const Product& product : GetProducts()) {
        if (product.ProductId == pack.Product) {
            return product;
        }
    }
    return std::nullopt;
}

std::optional<Product> ShopDataService::FindProduct(StringHash productId) {
    for (const ShopPackData& pack : GetShopPacks()) {
        if (StringHash(pack.IapId) == productId) {
            return FindProduct(pack);
        }
    }
    return std::nullopt;
}

std::optional<OfferData> ShopDataService::FindOffer(StringHash productId) {
    // FirstOffer's pointer is copied into the result, so callers own the offer they receive.
    if (const OfferData* offer = FirstOffer(GetHardcodedOffers(), productId)) {
        return *offer;
    }
    for (const MiniShopData& miniShop : GetMiniShops()) {
        const MiniShopContent* content = GetMiniShopContent(StringHash(miniShop.MiniShopKey));
        if (content == nullptr) {
            continue;
        }
        if (const OfferData* offer = FirstOffer(content->OfferDatas, productId)) {
            return *offer;
        }
    }
    if (const OfferData* offer = FirstOffer(GetEquipmentOffers(), productId)) {
        return *offer;
    }
    return std::nullopt;
}

// Null for an unknown key; otherwise the content belongs to the cached configuration and must not
// be freed.
const MiniShopContent* ShopDataService::GetMiniShopContent(StringHash key) {
    for (const MiniShopData& miniShop : GetMiniShops()) {
        if (StringHash(miniShop.MiniShopKey) == key) {
            return &miniShop.Content;
        }
    }
    return nullptr;
}

std::optional<Product> ShopDataService::FindTimedClaimProduct(const ProductItem& item) {
    // A missing target is not treated as 0, so such an item matches no product, even one whose
    // target is 0.
    if (!item.Target) {
        return std::nullopt;
    }
    for (const Product& product : GetProducts()) {
        const bool timed = product.Transaction == TransactionType::Free ||
                           product.Transaction == TransactionType::RewardedAd;
        // Every field has to agree: an item of amount 5 does not match a product with count 10. A
        // missing string target matches a product whose string target is empty.
        if (timed && product.ProductType == item.Type && product.Target == *item.Target &&
            product.StringTarget == item.StringTarget.value_or("") &&
            product.Count == item.Amount) {
            return product;
        }
    }
    return std::nullopt;
}

std::optional<Product> ShopDataService::FindTimedClaimProduct(TransactionType transaction,
                                                              ProductType type) {
    for (const Product& product : GetProducts()) {
        // Target and count are not compared, so with several products of this transaction and type
        // the first in the catalogue is returned.
        if (product.Transaction == transaction && product.ProductType == type) {
            return product;
        }
    }
    return std::nullopt;
}

void ShopDataService::GetEquipmentOfferDatas(std::vector<OfferData>& list) {
    const std::vector<OfferData>& offers = GetEquipmentOffers();
    // Appends to the caller's list without clearing it.
    list.insert(list.end(), offers.begin(), offers.end());
}

std::string ShopDataService::GetPrice(const std::vector<StoreProduct>& storeProducts,
                                      StringHash iapId) {
    // Tested before the records, so a price that is already in the list is not shown while the
    // connection is lost.
    if (ZelOfflineDetection::ConnectionLost()) {
        return "Buy";
    }
    for (const StoreProduct& record : storeProducts) {
        if (StringHash(record.id) == iapId) {
            return record.priceText;
        }
    }
    return "Buy";
}

void ShopDataService::GetHardcodedOfferViewDatas(std::vector<SpecialOfferData>& top,
                                                 std::vector<SpecialOfferData>& bottom) {
    const std::vector<StoreProduct> records = iapModel->GetProductData();
    const bool storageBoost = iapModel->HasStorageBoostPurchased();
    const bool extraTag = iapModel->HasExtraTagPurchased();
    const bool starterOrNoAds =
        iapModel->HasStarterPackPurchased() || iapModel->HasNoAdsPurchased();
    for (const OfferData& offer : GetHardcodedOffers()) {
        // With neither storage boost nor extra tag owned, the combined offer shows and both single
        // offers hide. Owning one hides the combined offer and that one's own offer, and shows the
        // offer for the other. Owning both hides all three. The starter pack hides once it or
        // no-ads is owned.
        const StringHash id(offer.IapId);
        // Both price variants of a family hide alike: a bought discounted pack is bought.
        const bool hidden =
            (IsFamily(id, ProductStrings::STARTER_PACK_A, ProductStrings::STARTER_PACK_B) &&
             starterOrNoAds) ||
            (id == StringHash(ProductStrings::COMBINED_OFFER) && (storageBoost || extraTag)) ||
            (IsFamily(id, ProductStrings::STORAGE_BOOST_A, ProductStrings::STORAGE_BOOST_B) &&
             (storageBoost || !extraTag)) ||
            (IsFamily(id, ProductStrings::EXTRA_TAG_A, ProductStrings::EXTRA_TAG_B) &&
             (extraTag || !storageBoost));
        if (hidden) {
            continue;
        }
        // The placement None makes GetTranslatedProductString use the plain "Rewards/" table for
        // these tiles.
        SpecialOfferData tile{offer.IapId, offer.Prefab, GetPrice(records, id), offer.Products,
                              ProductItemPlacement::None};
        // An offer whose position is neither Top nor Bottom gets no tile.
        if (offer.Position == ShopPosition::Top) {
            top.push_back(std::move(tile));
        } else if (offer.Position == ShopPosition::Bottom) {
            bottom.push_back(std::move(tile));
        }
    }
}

}  // namespace sv
