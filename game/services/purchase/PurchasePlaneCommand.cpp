/*
 * Buys planes under one fixed product id, granting and saving them before the signals go out.
 */
#include "game/services/purchase/PurchasePlaneCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchasePlaneCommand::Execute() {
    Debug::Log("plane purchase started");
    Buy(ProductStrings::PLANE,
        [model = iapModel.get(), iap = iapSignals.get(), models = modelSignals.get()] {
            // This 10 and the one in the receipt are separate literals; change both together, or
            // listeners are told a different count than was added.
            model->AddFreePlanes(10, &models->OnFreePlaneConsumableChanged);
            model->Save();
            iap->OnFreePlanePurchased.Dispatch();
            iap->OnProductPurchased.Dispatch(ProductStrings::PLANE);
            iap->OnProductPurchasedWithItems.Dispatch(ProductStrings::PLANE,
                                                      Received({}, {{ProductStrings::PLANE, 10}}));
        });
}

}  // namespace sv
