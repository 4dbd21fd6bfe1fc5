#pragma once

#include <string>

#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Base of the purchases of the shop's design data: the requested id names a pack or an offer,
// whose products the currency service grants.
class ShopPurchaseCommand : public PurchaseCommand {
public:
    Inject<std::string> productId{this};
    Inject<ShopDataService> shopDataService{this};
    Inject<CurrencyService> currencyService{this};

protected:
    PurchaseGrants ShopGrants() const {
        PurchaseGrants grants = Grants();
        grants.shopDataService = shopDataService.get();
        grants.currencyService = currencyService.get();
        return grants;
    }
};

}  // namespace sv
