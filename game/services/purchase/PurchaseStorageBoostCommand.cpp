/*
 * Buys the storage boost under the pricing group's id; success sets the lasting flag, announces
 * the purchase and then adjusts the storage box if one is present.
 */
#include "game/services/purchase/PurchaseStorageBoostCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "game/data/vo/StorageHqBuildingVo.h"

namespace sv {

void PurchaseStorageBoostCommand::Execute() {
    const std::string id = ProductStrings::STORAGE_BOOST(PricingGroup());
    Buy(id, [id, model = iapModel.get(), iap = iapSignals.get(), hq = runtimeHqModel.get()] {
        model->SetStorageBoostPurchased(true);
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {}));
        // The cast gives null both when there is no storage box and when the building is of
        // another class; the live update is then skipped.
        const auto box = std::dynamic_pointer_cast<StorageHqBuildingVo>(
            hq->GetBuildingByType(BuildingType::STORAGE_BOX));
        if (box) {
            // Set before the tag goes in, since views reacting to that change must already find
            // the doubled capacity. It is assigned, not multiplied, so a repeat stays at 2.
            box->extraCapacityMult = 2;
            // One tag in and out again, so the box's views show the new capacity.
            box->currencyVo.AddCurrency(CurrencyType::DOG_TAG_GREY, 1,
                                        CurrencySource::NOT_SPECIFIED);
            box->currencyVo.SpendCurrency(CurrencyType::DOG_TAG_GREY, 1,
                                          CurrencySource::NOT_SPECIFIED);
        }
    });
}

}  // namespace sv
