#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/ProductType.h"
#include "game/data/enums/TransactionType.h"
#include "game/data/meta/ProductItem.h"
#include "platform/store/EnumTable.h"

namespace sv {

// Where a shop offer shows. The numbers are design data: never reorder.
SV_ENUM(ShopPosition, std::int32_t, Top, Bottom)

// A pack of the shop: the store id it is bought under (or any text for packs paid otherwise)
// and the catalogue product it sells.
struct ShopPackData {
    std::string IapId;
    std::string Product;

    template <class V>
    void Visit(V& v) {
        v("IapId", IapId);
        v("Product", Product);
    }
};

struct ShopData {
    std::vector<ShopPackData> ShopPacks;
    ShopPackData NoAdsProduct;

    template <class V>
    void Visit(V& v) {
        v("ShopPacks", ShopPacks);
        v("NoAdsProduct", NoAdsProduct);
    }
};

// One catalogue entry: what a pack grants and how it is paid.
struct Product {
    sv::ProductType ProductType = sv::ProductType::None;
    sv::TransactionType Transaction = sv::TransactionType::None;
    std::int32_t Cost = 0;  // bucks
    std::string ProductId;
    std::int32_t Count = 0;
    std::int32_t IconTarget = 0;
    std::string StringTarget;
    std::int32_t Target = 0;

    // The item a grant of this product hands out.
    ProductItem Item() const { return {ProductType, Count, Target, StringTarget}; }

    template <class V>
    void Visit(V& v) {
        v("ProductType", ProductType);
        v("Transaction", Transaction);
        v("Cost", Cost);
        v("ProductId", ProductId);
        v("Count", Count);
        v("IconTarget", IconTarget);
        v("StringTarget", StringTarget);
        v("Target", Target);
    }
};

struct ProductData {
    std::vector<Product> Products;

    template <class V>
    void Visit(V& v) {
        v("Products", Products);
    }
};

// A special offer: its store id (its key everywhere), where it shows, its tile template and
// everything it grants, in order.
struct OfferData {
    std::string IapId;
    ShopPosition Position = ShopPosition::Top;
    std::string Prefab;
    std::vector<ProductItem> Products;

    template <class V>
    void Visit(V& v) {
        v("IapId", IapId);
        v("Position", Position);
        v("Prefab", Prefab);
        v("Products", Products);
    }
};

struct HardcodedOfferData {
    std::vector<OfferData> Offers;

    template <class V>
    void Visit(V& v) {
        v("Offers", Offers);
    }
};

struct MiniShopContent {
    std::vector<ShopPackData> ShopPacks;
    std::vector<OfferData> OfferDatas;

    template <class V>
    void Visit(V& v) {
        v("ShopPacks", ShopPacks);
        v("OfferDatas", OfferDatas);
    }
};

struct MiniShopData {
    std::string MiniShopKey;
    MiniShopContent Content;

    template <class V>
    void Visit(V& v) {
        v("MiniShopKey", MiniShopKey);
        v("Content", Content);
    }
};

struct MiniShopConfig {
    std::vector<MiniShopData> MiniShops;

    template <class V>
    void Visit(V& v) {
        v("MiniShops", MiniShops);
    }
};

}  // namespace sv
