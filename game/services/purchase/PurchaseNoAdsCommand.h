#pragma once

#include "game/meta/shop/ShopDataService.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys the removal of ads; the signal names where the player asked for it.
class PurchaseNoAdsCommand : public PurchaseCommand {
public:
    // Where the request came from ("main": the settings screen).
    Inject<std::string> source{this};
    Inject<ShopDataService> shopDataService{this};

    void Execute() override;
};

}  // namespace sv
