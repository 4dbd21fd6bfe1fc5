/*
 * Buys the pack under the pricing group's id and, on success, sets the flags, adds the
 * consumables, saves once and then sends the signals.
 */
#include "game/services/purchase/PurchaseNoAdsPackCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseNoAdsPackCommand::Execute() {
    const std::string id = ProductStrings::NO_ADS_PACK(PricingGroup());
    Debug::Log(id + " purchase started");
    Buy(id, [id, model = iapModel.get(), iap = iapSignals.get(), models = modelSignals.get()] {
        // The pack includes the ad removal, so both flags are set, just as when a pack is
        // restored.
        model->SetNoAdsPurchased(true);
        model->SetNoAdsPackPurchased(true);
        model->AddFreeNukes(10, &models->OnFreeNukeConsumableChanged);
        model->AddFreePlanes(10, &models->OnFreePlaneConsumableChanged);
        // Saved before the signals, so listeners run after the flags and counts have been handed
        // over for saving.
        model->Save();
        iap->UpdatedPurchases.Dispatch();
        iap->OnFreeNukePurchased.Dispatch();
        iap->OnFreePlanePurchased.Dispatch();
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {{"nuke", 10}, {"plane", 10}}));
    });
}

}  // namespace sv
