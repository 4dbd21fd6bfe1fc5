/*
 * Each update compares the soldier's z with the line and reports the side he is on through a
 * signal, leaving the boarding and leaving to the listeners.
 */
#include "game/gameplay/mounts/MechSpawnerUpdaterCommand.h"

#include "game/gameplay/mounts/MountRiding.h"
#include "platform/engine/GameObject.h"

namespace sv {

void MechSpawnerUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    rankArea_ = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    soldier_ = MountRiding::SoldierOf(*runtimeUnitModel);
}

void MechSpawnerUpdaterCommand::OnUpdate() {
    const RuntimeLevelDataVo& level = *runtimeLevelDataModel->runtimeLevelDataVo();
    if (!level.hasUnlockedMechForThisLevel || level.hasUnlockedMechDestroyedForThisLevel ||
        !soldier_ || !rankArea_ || !rankArea_->gameObjectRef) {
        return;
    }
    const float line = rankArea_->gameObjectRef->transform()->position().z + kLineAheadOfRankArea;
    const float z = soldier_->transform()->position().z;
    // Both tests are strict, so standing exactly on the line signals nothing. With the rank area
    // at z 10 the line is 11: on foot at 11.5 signals inside, in the mech at 10.5 outside.
    if (!soldier_->isRiding() && z > line) {
        mountSignals->OnPlayerInsideMechSpawnZone.Dispatch();
    } else if (MountRiding::Rides(*soldier_, MountType::MECH) && z < line) {
        mountSignals->OnPlayerOutsideMechSpawnZone.Dispatch();
    }
}

}  // namespace sv
