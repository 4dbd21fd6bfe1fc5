#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/utils/StringHash.h"

namespace sv {

// The shop, product, offer and mini-shop data. Until the shop's design data is in, a fresh
// install's answer: no pack or offer is known and no price either.
class ShopDataService {
public:
    virtual ~ShopDataService() = default;

    virtual std::string GetPrice(const std::string& /*productId*/) const { return "Buy"; }
    // The product a shop pack grants.
    virtual std::optional<ProductItem> FindProduct(StringHash /*iapId*/) const {
        return std::nullopt;
    }
    // The products a special offer grants, in order.
    virtual std::optional<std::vector<ProductItem>> FindOffer(StringHash /*iapId*/) const {
        return std::nullopt;
    }
};

}  // namespace sv
