#pragma once

#include "game/data/services/CurrencyService.h"
#include "game/data/services/ShopDataService.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys a shop pack by its id and grants its product.
class PurchaseShopPackCommand : public PurchaseCommand {
public:
    Inject<std::string> productId{this};
    Inject<ShopDataService> shopDataService{this};
    Inject<CurrencyService> currencyService{this};

    void Execute() override;
};

}  // namespace sv
