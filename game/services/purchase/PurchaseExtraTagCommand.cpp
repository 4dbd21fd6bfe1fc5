/*
 * Picks the product id by pricing group and buys it with the ExtraTag grant.
 */
#include "game/services/purchase/PurchaseExtraTagCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseExtraTagCommand::Execute() {
    const std::string id = ProductStrings::EXTRA_TAG(PricingGroup());
    Debug::Log("extra_tag purchase started");
    PurchaseGrants grants = Grants();
    // Grants() leaves this out, and ExtraTag reads it when announcing.
    grants.runtimeHqModel = runtimeHqModel.get();
    Buy(id, grants.ExtraTag(id));
}

}  // namespace sv
