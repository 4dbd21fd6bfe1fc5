/*
 * Buys the coupon pack whose id and size both follow the pricing group.
 */
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseVideoCouponsV3Command::Execute() {
    // Read once so that id and count agree: group 0 gives 15 coupons, group 1 gives 25.
    const int group = PricingGroup();
    const std::string id = ProductStrings::VIDEO_COUPONS_V3(group);
    const std::int32_t count = group != 0 ? 25 : 15;
    Debug::Log(id + " purchase started");
    PurchaseGrants grants = Grants();
    grants.modelSignals = modelSignals.get();
    Buy(id, grants.VideoCoupons(id, count, "video_coupon_v3"));
}

}  // namespace sv
