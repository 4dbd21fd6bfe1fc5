/*
 * Sells the no-ads pack under the store id that the pricing group selects.
 */
#include "game/services/purchase/PurchaseNoAdsPackCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseNoAdsPackCommand::Execute() {
    const std::string id = ProductStrings::NO_ADS_PACK(PricingGroup());
    Debug::Log(id + " purchase started");
    PurchaseGrants grants = Grants();
    // Set before NoAdsPack builds the grant from this local copy.
    grants.modelSignals = modelSignals.get();
    Buy(id, grants.NoAdsPack(id));
}

}  // namespace sv
