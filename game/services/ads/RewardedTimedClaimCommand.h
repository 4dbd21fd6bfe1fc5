#pragma once

#include "game/data/meta/ProductItem.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/gameplay/rewarded/RewardedAdCommand.h"

namespace sv {

// A timed claim of the shop paid with a rewarded video; the shop grants it on success.
class RewardedTimedClaimCommand : public RewardedAdCommand {
public:
    Inject<ProductItem> item{this};
    Inject<GlobalSignals> globalSignals{this};

    void Execute() override;
};

}  // namespace sv
