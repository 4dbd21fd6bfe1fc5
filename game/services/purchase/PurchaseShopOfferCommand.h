#pragma once

#include "game/services/purchase/ShopPurchaseCommand.h"

namespace sv {

// Buys a special offer by its id: its entitlements, its products, and the offer is not shown again.
class PurchaseShopOfferCommand : public ShopPurchaseCommand {
public:
    void Execute() override;
};

}  // namespace sv
