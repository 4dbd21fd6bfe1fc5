#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/meta/ProductItem.h"

namespace sv {

// What the shop panel shows: the counters, the packs and the offers above and below them.
struct ShopPanelData {
    // How a pack is paid for.
    enum class PackPayment { Store, Bucks, TimedClaim };

    struct Pack {
        std::string storeId;  // the store product of a store pack
        std::string priceText;
        ProductItem product;
        PackPayment payment = PackPayment::Store;
        std::int64_t bucksPrice = 0;
    };
    struct Offer {
        std::string storeId;
        std::string title;
        std::string priceText;
    };

    bool ShowRemoveAds = true;
    std::int64_t BucksCount = 0;
    std::int32_t VideoTicketCount = 0;
    std::vector<Pack> ShopPackDatas;
    std::vector<Offer> TopOffers;
    std::vector<Offer> BottomOffers;
};

}  // namespace sv
