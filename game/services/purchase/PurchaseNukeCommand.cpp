/*
 * Buys nukes under one fixed product id; a confirmed purchase adds them, saves, and then announces
 * them.
 */
#include "game/services/purchase/PurchaseNukeCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseNukeCommand::Execute() {
    Debug::Log("nuke purchase started");
    // No pricing group is read here, and the lambda uses the constant directly instead of
    // capturing an id.
    Buy(ProductStrings::NUKE,
        [model = iapModel.get(), iap = iapSignals.get(), models = modelSignals.get()] {
            model->AddFreeNukes(10, &models->OnFreeNukeConsumableChanged);
            model->Save();
            iap->OnFreeNukePurchased.Dispatch();
            iap->OnProductPurchased.Dispatch(ProductStrings::NUKE);
            // The item key is the product id itself, where the packs write "nuke".
            iap->OnProductPurchasedWithItems.Dispatch(ProductStrings::NUKE,
                                                      Received({}, {{ProductStrings::NUKE, 10}}));
        });
}

}  // namespace sv
