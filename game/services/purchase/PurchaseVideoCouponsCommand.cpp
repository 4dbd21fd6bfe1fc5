/*
 * Buys a fixed five coupons; neither the id nor the count depends on a pricing group.
 */
#include "game/services/purchase/PurchaseVideoCouponsCommand.h"

#include "game/data/meta/ProductStrings.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseVideoCouponsCommand::Execute() {
    const std::string id = ProductStrings::VIDEO_COUPONS();
    Debug::Log(id + " purchase started");
    PurchaseGrants grants = Grants();
    grants.modelSignals = modelSignals.get();
    // The last argument names the coupons in analytics, apart from the store id.
    Buy(id, grants.VideoCoupons(id, 5, "video_coupon"));
}

}  // namespace sv
