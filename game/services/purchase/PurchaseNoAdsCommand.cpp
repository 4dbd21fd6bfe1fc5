#include "game/services/purchase/PurchaseNoAdsCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseNoAdsCommand::Execute() {
    Debug::Log("no_ads purchase started " + *source);
    Buy(ProductStrings::NO_ADS(PricingGroup()), [model = iapModel.get(), iap = iapSignals.get()] {
        model->SetNoAdsPurchased(true);
        iap->UpdatedPurchases.Dispatch();
        // The current variant, which need not be the one bought.
        const std::string id = ProductStrings::NO_ADS(PricingGroup());
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {}));
    });
}

}  // namespace sv
