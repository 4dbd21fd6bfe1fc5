/*
 * Tracks the soldier's z against the building's spawn line and runs the attach or detach command
 * when he is past it on the matching side. The building's grabbed flag is updated after each
 * command and announced to the model's listeners. A separate path, started by the signal for a
 * killed turret, waits and then gives the mount without looking at the line.
 */
#include "game/gameplay/mounts/MountSpawnerUpdaterCommand.h"

#include "game/gameplay/mounts/AttachPlayerCurrentMountCommand.h"
#include "game/gameplay/mounts/DetachPlayerCurrentMountCommand.h"
#include "game/gameplay/mounts/MountRiding.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

void MountSpawnerUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    soldier_ = MountRiding::SoldierOf(*runtimeUnitModel);
    const auto building = MountRiding::FirstMountBuilding(*runtimeHqModel);
    if (building && building->gameObjectRef) {
        building_ = building->gameObjectRef->GetComponent<MountHqBuildingMono>();
    }
    mountSignals->OnMinigunMountKilled.AddListener(this,
                                                   &MountSpawnerUpdaterCommand::OnMinigunMountKilled);
    mountSignals->OnMinigunAttachToPlayer.AddListener(
        this, &MountSpawnerUpdaterCommand::OnMinigunAttachToPlayer);
    // The listeners are already added by now; OnRemove is where they are taken off.
    if (!soldier_ || !building_) {
        Debug::LogError("Cant Run MountSpawnerUpdaterCommand ");
        Remove();
    }
}

void MountSpawnerUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    mountSignals->OnMinigunMountKilled.RemoveListener(
        this, &MountSpawnerUpdaterCommand::OnMinigunMountKilled);
    mountSignals->OnMinigunAttachToPlayer.RemoveListener(
        this, &MountSpawnerUpdaterCommand::OnMinigunAttachToPlayer);
}

bool MountSpawnerUpdaterCommand::IsMountOnOffer() const {
    const auto& vo = building_ ? building_->mountBuildingVo() : nullptr;
    // A building at level 0 offers nothing, even with the presence flag set.
    return vo && vo->isMountPresent && vo->buildingStatsVo.buildingLevel != 0;
}

void MountSpawnerUpdaterCommand::OnUpdate() {
    // Plane and mech riders are left out, or crossing this line would detach them from a mount
    // that is not the building's.
    if (!soldier_ || !IsMountOnOffer() || soldier_->forceDisableInteraction ||
        MountRiding::Rides(*soldier_, MountType::PLANE) ||
        MountRiding::Rides(*soldier_, MountType::MECH)) {
        return;
    }
    const float line = building_->transform()->position().z + building_->spawnMountDistance;
    const float z = soldier_->transform()->position().z;
    // With the line at 20, a rider is taken off below 19 and a walker is mounted above 21. Between
    // them the state holds, which keeps small steps around the line from toggling the mount.
    if (z < line - kHalfBand && soldier_->isRiding()) {
        TakeMountBack();
    } else if (z > line + kHalfBand && !soldier_->isRiding()) {
        GiveMount();
    }
}

void MountSpawnerUpdaterCommand::GiveMount() {
    hasSpawnedMount_ = true;
    commandBinder->RunCommand<AttachPlayerCurrentMountCommand>();
    // The riding state is read again after the command, so an attach that did not seat him leaves
    // the flag false.
    SetGrabbed(soldier_ && soldier_->isRiding());
}

void MountSpawnerUpdaterCommand::TakeMountBack() {
    hasSpawnedMount_ = false;
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    SetGrabbed(false);
}

void MountSpawnerUpdaterCommand::SetGrabbed(bool grabbed) {
    if (const auto& vo = building_ ? building_->mountBuildingVo() : nullptr) {
        vo->isMountGrabbed = grabbed;
        modelSignals->OnHqBuildingUpdated.Dispatch(vo);
    }
}

void MountSpawnerUpdaterCommand::OnMinigunMountKilled() {
    StartRoutine(GiveMountAfterTurret());
}

Routine MountSpawnerUpdaterCommand::GiveMountAfterTurret() {
    co_await WaitForSecondsRealtime(kAfterTurretLostRealSeconds);
    // Everything is checked after the wait, since he may have mounted something or the offer may
    // have ended in that half second.
    if (!hasSpawnedMount_ && soldier_ && !soldier_->isRiding() && IsMountOnOffer()) {
        GiveMount();
    }
}

}  // namespace sv
