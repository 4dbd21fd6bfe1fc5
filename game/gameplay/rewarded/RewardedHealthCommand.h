#pragma once

#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

// The revive offer's video: the player is healed to full.
class RewardedHealthCommand : public BattlefieldRewardedCommand {
public:
    Inject<GameplaySignals> gameplaySignals{this};

    void Execute() override;
};

}  // namespace sv
