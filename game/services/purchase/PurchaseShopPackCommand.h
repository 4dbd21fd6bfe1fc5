#pragma once

#include "game/services/purchase/ShopPurchaseCommand.h"

namespace sv {

// Buys a shop pack by its id and grants its product.
class PurchaseShopPackCommand : public ShopPurchaseCommand {
public:
    void Execute() override;
};

}  // namespace sv
