/*
 * Marks the first mount building's mount as present again when its last loss is recent enough.
 * Listeners are told only when the flag changes, so a mount already there causes no update.
 */
#include "game/gameplay/mounts/CheckMountBuildingAvailableMountCommand.h"

#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

void CheckMountBuildingAvailableMountCommand::Execute() {
    const auto building = MountRiding::FirstMountBuilding(*runtimeHqModel);
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    if (!building || !level || building->isMountPresent) {
        return;
    }
    if (building->lastMountKilledCombatRound + kCombatRoundsToComeBack >= level->combatCount) {
        building->isMountPresent = true;
        modelSignals->OnHqBuildingUpdated.Dispatch(building);
    }
}

}  // namespace sv
