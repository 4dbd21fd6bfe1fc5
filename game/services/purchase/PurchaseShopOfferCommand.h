#pragma once

#include "game/data/services/CurrencyService.h"
#include "game/data/services/ShopDataService.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys a special offer by its id: its entitlements, its products, and the offer is not shown again.
class PurchaseShopOfferCommand : public PurchaseCommand {
public:
    Inject<std::string> productId{this};
    Inject<ShopDataService> shopDataService{this};
    Inject<CurrencyService> currencyService{this};

    void Execute() override;
};

}  // namespace sv
