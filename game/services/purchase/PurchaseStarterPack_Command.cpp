/*
 * Buys the starter pack under the pricing group's id. The confirmed purchase changes the model
 * first, saves it once, and only then tells the listeners, from the general update to the itemised
 * receipt.
 */
#include "game/services/purchase/PurchaseStarterPack_Command.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseStarterPack_Command::Execute() {
    const std::string id = ProductStrings::STARTER_PACK(PricingGroup());
    Debug::Log(id + " purchase started");
    Buy(id, [id, model = iapModel.get(), iap = iapSignals.get(), models = modelSignals.get()] {
        model->SetNoAdsPurchased(true);
        model->SetStarterPackPurchased(true);
        model->AddFreeNukes(10, &models->OnFreeNukeConsumableChanged);
        model->AddFreePlanes(10, &models->OnFreePlaneConsumableChanged);
        model->AddVideoCoupons(10, &models->OnVideoCouponConsumableChanged);
        // One save after the two flags and three counts, so it covers the whole pack.
        model->Save();
        iap->UpdatedPurchases.Dispatch();
        iap->OnFreeNukePurchased.Dispatch();
        iap->OnFreePlanePurchased.Dispatch();
        iap->OnVideoCouponPurchased.Dispatch();
        iap->OnProductPurchased.Dispatch(id);
        // The receipt lists the consumables alone; the ad removal shows in the model's flags,
        // which UpdatedPurchases announces.
        iap->OnProductPurchasedWithItems.Dispatch(
            id, Received({}, {{"nuke", 10}, {"plane", 10}, {"video_coupon", 10}}));
    });
}

}  // namespace sv
