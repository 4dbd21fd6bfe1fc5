/*
 * Looks up products one id at a time through the subclass's FindProduct, and gives all purchase
 * layers one shared overlay event, created on first use.
 */
#include "platform/sdk/IPurchaseLayer.h"

namespace sv {

std::vector<StoreProduct> IPurchaseLayer::Products(const std::vector<std::string>& ids) const {
    std::vector<StoreProduct> products;
    for (const auto& id : ids) {
        if (auto product = FindProduct(id)) {
            products.push_back(std::move(*product));
        }
    }
    return products;
}

EngineEvent<bool>& IPurchaseLayer::OverlayToggled() {
    static EngineEvent<bool> event("PurchaseLayer.OverlayToggled");
    return event;
}

}  // namespace sv
