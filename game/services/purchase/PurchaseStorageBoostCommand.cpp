/*
 * Buys the storage boost under the pricing group's store id.
 */
#include "game/services/purchase/PurchaseStorageBoostCommand.h"

#include "game/data/meta/ProductStrings.h"

namespace sv {

void PurchaseStorageBoostCommand::Execute() {
    const std::string id = ProductStrings::STORAGE_BOOST(PricingGroup());
    PurchaseGrants grants = Grants();
    // The grant needs this model to enlarge a running level's box at once.
    grants.runtimeHqModel = runtimeHqModel.get();
    Buy(id, grants.StorageBoost(id));
}

}  // namespace sv
