/*
 * Buys planes under a fixed store id.
 */
#include "game/services/purchase/PurchasePlaneCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchasePlaneCommand::Execute() {
    Debug::Log("plane purchase started");
    PurchaseGrants grants = Grants();
    // The store may answer late, so the grant holds the signals themselves and not this command.
    grants.modelSignals = modelSignals.get();
    Buy(ProductStrings::PLANE, grants.Plane());
}

}  // namespace sv
