#pragma once

#include "framework/command/IMVCCommandBinder.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

// Air support for an owned strike or a video: the helicopter comes as the strike command
// sends it.
class RewardedAirSupportCommand : public BattlefieldRewardedCommand {
public:
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IMVCCommandBinder> commandBinder{this};

    void Execute() override;
};

}  // namespace sv
