#include "game/services/purchase/PurchaseShopOfferCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

void PurchaseShopOfferCommand::Execute() {
    const std::string id = *productId;
    // An offer the design data does not know is never charged for.
    const std::optional<OfferData> offer = shopDataService->FindOffer(StringHash(id));
    if (!offer) {
        Debug::LogError("Purchase refused: no offer is sold as \"" + id + "\"");
        return;
    }
    Buy(id, ShopGrants().ShopOffer(id, offer->Products));
}

}  // namespace sv
