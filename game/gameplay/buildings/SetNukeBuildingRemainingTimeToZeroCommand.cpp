/*
 * Clears the silo's wait for its next shot while at least one free nuke is left; without a silo
 * nothing changes.
 */
#include "game/gameplay/buildings/SetNukeBuildingRemainingTimeToZeroCommand.h"

#include "game/data/vo/NukeBuildingVo.h"

namespace sv {

void SetNukeBuildingRemainingTimeToZeroCommand::Execute() {
    if (iapModel->GetFreeNukeCount() <= 0) {
        return;
    }
    if (const auto silo = std::dynamic_pointer_cast<NukeBuildingVo>(
            hqModel->GetBuildingByType(BuildingType::NUKE_BUILDING))) {
        silo->remainingTimeToNextFire = 0.0f;
    }
}

}  // namespace sv
