#pragma once

#include <functional>
#include <string>

#include "framework/command/MVCCommand.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

// Hands a buy request to the store; the store's one answer goes back to the requester.
class PurchaseLayerBuyCommand : public MVCCommand<> {
public:
    Inject<std::string> productId{this};
    Inject<std::function<void(bool, StoreProduct)>> onPurchased{this};

    void Execute() override;
};

}  // namespace sv
