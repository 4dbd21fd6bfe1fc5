#include "game/services/purchase/PurchaseShopPackCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

void PurchaseShopPackCommand::Execute() {
    const std::string id = *productId;
    // A pack the design data does not know is never charged for.
    const std::optional<Product> found = shopDataService->FindProduct(StringHash(id));
    if (!found) {
        Debug::LogError("Purchase refused: no shop pack is sold as \"" + id + "\"");
        return;
    }
    Buy(id, ShopGrants().ShopPack(id, found->Item()));
}

}  // namespace sv
