#pragma once

#include <functional>

#include "game/data/enums/TimedChestType.h"
#include "game/gameplay/rewarded/RewardedAdCommand.h"
#include "game/meta/chests/TimedChestService.h"

namespace sv {

// The level-completed window's open-now button: a rewarded video opens the won chest at once;
// without it the chest goes to a free slot. The window hears the answer.
class RewardedOpenChestNowCommand : public RewardedAdCommand {
public:
    Inject<TimedChestType> openChest{this};
    Inject<std::function<void(bool)>> adFinished{this};
    Inject<TimedChestService> timedChestService{this};

    void Execute() override;
};

}  // namespace sv
