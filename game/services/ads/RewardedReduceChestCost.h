#pragma once

#include <cstdint>

#include "framework/screen/ScreenSignals.h"
#include "game/gameplay/rewarded/RewardedAdCommand.h"
#include "game/meta/chests/TimedChestService.h"

namespace sv {

// The lobby chest view's ad button: a rewarded video cuts the slot's wait; a chest that is
// unlocked by it opens at once.
class RewardedReduceChestCost : public RewardedAdCommand {
public:
    Inject<std::int32_t> storageIndex{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;

private:
    void OpenUnlockedChest();
};

}  // namespace sv
