/*
 * Requests the tag product of the player's pricing group and, once the store confirms, sets the
 * flag, announces the purchase and tops up the dispenser.
 */
#include "game/services/purchase/PurchaseExtraTagCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseExtraTagCommand::Execute() {
    const std::string id = ProductStrings::EXTRA_TAG(PricingGroup());
    Debug::Log("extra_tag purchase started");
    Buy(id, [id, model = iapModel.get(), iap = iapSignals.get(), hq = runtimeHqModel.get()] {
        model->SetExtraTagPurchased(true);
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(
            id, Received({{"DOG_TAG_GREY", 100}}, {{"DISPENSER_100_EXTRA_TAG", 1}}));
        // Null when there is no dispenser to fill; the flag and the signals above have then
        // already gone through.
        if (const auto dispenser = hq->GetBuildingByType(BuildingType::DISPENSER)) {
            dispenser->currencyVo.AddCurrency(CurrencyType::DOG_TAG_GREY, 100,
                                              CurrencySource::NOT_SPECIFIED);
        }
    });
}

}  // namespace sv
