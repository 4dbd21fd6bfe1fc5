#pragma once

#include "framework/command/IMVCCommandBinder.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

// The nuke for a video: the silo fires at once.
class RewardedRearmNukeCommand : public BattlefieldRewardedCommand {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IMVCCommandBinder> commandBinder{this};

    void Execute() override;
};

}  // namespace sv
