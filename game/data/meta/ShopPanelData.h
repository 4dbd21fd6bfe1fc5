#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/ProductItemPlacement.h"
#include "game/data/enums/TransactionType.h"
#include "game/data/meta/ProductItem.h"

namespace sv {

// One pack tile. The last four fields are those of a timed claim (free or rewarded), else 0.
struct ShopPackTileData {
    std::int32_t Index = 0;  // among the tiles built: 0, 1, 2, ... with no gaps
    std::string IapId;
    ProductItem Product;
    sv::TransactionType TransactionType = sv::TransactionType::None;
    std::string Price;  // the store's price, or "Buy"
    std::int32_t IconTarget = 0;
    std::int32_t Cost = 0;          // bucks
    std::int64_t RefreshTime = 0;   // the end of the claim window, 0 when none
    std::int32_t UsesLeft = 0;
    std::int32_t MaxUses = 0;
    bool CanClaim = false;
};

// One special-offer tile: the offer's store id, its template, its price and what it grants.
struct SpecialOfferData {
    std::string IapId;
    std::string Prefab;
    std::string Price;
    std::vector<ProductItem> Products;
    ProductItemPlacement Placement = ProductItemPlacement::None;
};

// What the shop panel shows: the counters, the packs and the offers above and below them.
struct ShopPanelData {
    bool ShowRemoveAds = true;
    std::int32_t BucksCount = 0;
    std::int32_t VideoTicketCount = 0;
    std::vector<ShopPackTileData> ShopPackDatas;
    std::vector<SpecialOfferData> TopOffers;
    std::vector<SpecialOfferData> BottomOffers;
};

// What the mini-shop pop-up shows.
struct MiniShopPanelData {
    std::string Title;
    std::vector<ShopPackTileData> ShopPackDatas;
    std::vector<SpecialOfferData> OfferDatas;
    bool ShowRemoveAds = true;
    std::int32_t BucksCount = 0;
};

}  // namespace sv
