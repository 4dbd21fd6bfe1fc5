/*
 * Copies the mount for the building's current level to the player model; a building that is no
 * mount building changes nothing.
 */
#include "game/gameplay/mounts/UpdatePlayerMountCommand.h"

#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

void UpdatePlayerMountCommand::Execute() {
    if (const auto building = MountRiding::AsMountBuilding(hqBuildingVo.get())) {
        playerModel->SetCurrentMount(building->GetClampedMountForCurrentBuildingLevel());
    }
}

}  // namespace sv
