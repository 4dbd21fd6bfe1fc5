/*
 * Marks the injected building's mount as present and announces it; a building of another kind is
 * ignored.
 */
#include "game/gameplay/mounts/EnableMountCommand.h"

#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

void EnableMountCommand::Execute() {
    if (const auto building = MountRiding::AsMountBuilding(hqBuildingVo.get())) {
        building->isMountPresent = true;
        modelSignals->OnHqBuildingUpdated.Dispatch(building);
    }
}

}  // namespace sv
