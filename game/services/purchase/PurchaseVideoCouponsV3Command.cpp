/*
 * Buys the coupon pack whose product id and size both follow the pricing group, then grants, saves
 * and announces that size.
 */
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseVideoCouponsV3Command::Execute() {
    // Read once, so the id charged and the count granted come from the same group.
    const int group = PricingGroup();
    const std::string id = ProductStrings::VIDEO_COUPONS_V3(group);
    // Group 0 gives 15; any other value, such as 1 or 2, gives 25.
    const std::int32_t count = group != 0 ? 25 : 15;
    Debug::Log(id + " purchase started");
    Buy(id, [id, count, model = iapModel.get(), iap = iapSignals.get(),
             models = modelSignals.get()] {
        model->AddVideoCoupons(count, &models->OnVideoCouponConsumableChanged);
        model->Save();
        iap->OnVideoCouponPurchased.Dispatch();
        iap->OnProductPurchased.Dispatch(id);
        // The key differs from the small pack's "video_coupon", though both add to the same
        // coupons.
        iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {{"video_coupon_v3", count}}));
    });
}

}  // namespace sv
