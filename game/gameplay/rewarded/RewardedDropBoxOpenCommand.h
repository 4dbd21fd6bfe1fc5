#pragma once

#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

// A supply crate held open for a video: it opens into a dispenser.
class RewardedDropBoxOpenCommand : public BattlefieldRewardedCommand {
public:
    Inject<Ref<DropBoxBuildingMono>> dropBoxBuildingMono{this};

    void Execute() override;
};

}  // namespace sv
