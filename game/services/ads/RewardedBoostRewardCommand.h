#pragma once

#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/models/IIAPModel.h"
#include "game/gameplay/rewarded/RewardedAdCommand.h"
#include "game/meta/chests/TimedChestService.h"

namespace sv {

// The chest-opening window's boost button: a rewarded video boosts what the chest gave.
class RewardedBoostRewardCommand : public RewardedAdCommand {
public:
    Inject<std::vector<ProductItem>> boostProducts{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<IIAPModel> iapModel{this};

    void Execute() override;

private:
    // A coupon may stand in only for coupons the player keeps after the chest's own.
    bool CouponsAllowed() const;
};

}  // namespace sv
