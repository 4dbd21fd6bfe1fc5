#pragma once

#include <vector>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/IAPSignals.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

// Gives back the entitlements of the products the store restored (no ads, the packs, extra
// tags, the storage boost); the purchases are announced as updated when any flag changed.
class PurchaseLayerRestoredProductsCommand : public MVCCommand<> {
public:
    Inject<std::vector<StoreProduct>> restored{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};

    void Execute() override;

private:
    // True when the product gave an entitlement not owned before.
    bool Restore(const std::string& productId);
};

}  // namespace sv
