#include "game/services/purchase/PurchaseNoAdsCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

void PurchaseNoAdsCommand::Execute() {
    Debug::Log("no_ads purchase started " + *source);
    // The shop file names the store product; the announcement names what was bought.
    const std::string id = shopDataService->GetNoAdsPack().IapId;
    if (id.empty()) {
        Debug::LogError("Purchase refused: the shop data names no no-ads product");
        return;
    }
    Buy(id, Grants().NoAds(id));
}

}  // namespace sv
