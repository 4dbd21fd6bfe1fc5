/*
 * Buys the small coupon pack; success adds the coupons, saves, and then sends the signals.
 */
#include "game/services/purchase/PurchaseVideoCouponsCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseVideoCouponsCommand::Execute() {
    // Takes no pricing group, unlike the V3 pack, so the id is the same for both groups.
    const std::string id = ProductStrings::VIDEO_COUPONS();
    Debug::Log(id + " purchase started");
    Buy(id, [id, model = iapModel.get(), iap = iapSignals.get(), models = modelSignals.get()] {
        model->AddVideoCoupons(5, &models->OnVideoCouponConsumableChanged);
        model->Save();
        iap->OnVideoCouponPurchased.Dispatch();
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {{"video_coupon", 5}}));
    });
}

}  // namespace sv
