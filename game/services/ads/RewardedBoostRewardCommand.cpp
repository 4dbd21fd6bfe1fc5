/*
 * Offers the boost for a rewarded video and, once it is earned, reports it and boosts the chest's
 * products.
 */
#include "game/services/ads/RewardedBoostRewardCommand.h"

#include <algorithm>

namespace sv {

bool RewardedBoostRewardCommand::CouponsAllowed() const {
    // Counts coupon items, not their amounts. With 3 coupons owned and 2 such items, 1 remains and
    // a coupon may pay; with 2 and 2, none may.
    const auto chestCoupons = std::count_if(
        boostProducts->begin(), boostProducts->end(),
        [](const ProductItem& item) { return item.Type == ProductType::VideoCoupon; });
    return iapModel->GetVideoCouponCount() - chestCoupons > 0;
}

void RewardedBoostRewardCommand::Execute() {
    AskForRewarded("timed_chest", "boost_chest_reward", CouponsAllowed(), [this](bool rewarded) {
        if (!rewarded) {
            return;
        }
        ReportReward("boost_chest_reward", playerModel->currentLevelIndex());
        timedChestService->BoostReward(*boostProducts);
    });
}

}  // namespace sv
