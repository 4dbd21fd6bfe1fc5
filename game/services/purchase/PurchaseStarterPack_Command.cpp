/*
 * Starts the starter pack purchase under the id for the pricing group.
 */
#include "game/services/purchase/PurchaseStarterPack_Command.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseStarterPack_Command::Execute() {
    const std::string id = ProductStrings::STARTER_PACK(PricingGroup());
    Debug::Log(id + " purchase started");
    PurchaseGrants grants = Grants();
    grants.modelSignals = modelSignals.get();
    // The same id goes to the store and to the grant, so both name one pack.
    Buy(id, grants.StarterPack(id));
}

}  // namespace sv
