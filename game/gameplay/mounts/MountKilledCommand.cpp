/*
 * Sorts the injected mount by its type and returns early for each kind with its own handling, so
 * that what remains falls to the building's loss.
 */
#include "game/gameplay/mounts/MountKilledCommand.h"

#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

void MountKilledCommand::Execute() {
    const BaseMount* mount = baseMount.get().get();
    if (mount == nullptr || mount->mountType == MountType::PLANE) {
        return;
    }
    if (mount->mountType == MountType::MINI_GUN) {
        mountSignals->OnMinigunMountKilled.Dispatch();
        return;
    }
    RuntimeLevelDataVo& level = *runtimeLevelDataModel->runtimeLevelDataVo();
    // A mech without the level's unlock does not stop here and counts as the building's mount.
    if (mount->mountType == MountType::MECH && level.hasUnlockedMechForThisLevel) {
        level.hasUnlockedMechDestroyedForThisLevel = true;
        return;
    }
    LoseBuildingMount();
}

void MountKilledCommand::LoseBuildingMount() {
    const auto building = MountRiding::FirstMountBuilding(*runtimeHqModel);
    if (!building) {
        return;
    }
    building->isMountPresent = false;
    // The current combat count is stored with the loss, before the update is dispatched.
    building->lastMountKilledCombatRound = runtimeLevelDataModel->runtimeLevelDataVo()->combatCount;
    modelSignals->OnHqBuildingUpdated.Dispatch(building);
}

}  // namespace sv
