/*
 * Buys nukes under one fixed store id, whatever the pricing group.
 */
#include "game/services/purchase/PurchaseNukeCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseNukeCommand::Execute() {
    Debug::Log("nuke purchase started");
    PurchaseGrants grants = Grants();
    // Filled in first, since Nuke() can only use what is set by then.
    grants.modelSignals = modelSignals.get();
    Buy(ProductStrings::NUKE, grants.Nuke());
}

}  // namespace sv
