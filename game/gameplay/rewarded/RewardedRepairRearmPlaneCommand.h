#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

namespace sv {

class AirportHqBuildingVo;

// The plane for a video: repaired, its bombs full, and the player at its spawn point.
class RewardedRepairRearmPlaneCommand : public BattlefieldRewardedCommand {
public:
    Inject<IRuntimeHqModel> hqModel{this};

    void Execute() override;

private:
    std::shared_ptr<AirportHqBuildingVo> Airport() const;
    void MovePlayerTo(const Vector3& point) const;
};

}  // namespace sv
