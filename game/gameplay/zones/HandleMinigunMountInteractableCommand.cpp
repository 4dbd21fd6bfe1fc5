/*
 * Puts the player's soldier in a turret the moment he enters its zone, with no update step
 * involved. Entry checks the turret and the soldier first, so a refused turret leaves his present
 * mount untouched. After that the old mount is given up, the turret gets its driver, and the mount
 * and analytics signals follow.
 */
#include "game/gameplay/zones/HandleMinigunMountInteractableCommand.h"

#include "game/gameplay/mounts/MountRiding.h"
#include "platform/engine/GameObject.h"

namespace sv {

void HandleMinigunMountInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    if (zone.interactableType() != InteractableType::MINI_GUN_MOUNT_INTERACTABLE) {
        return;
    }
    GameObject* object = zone.GetGameObject();
    auto* turret = object != nullptr ? object->GetComponent<BaseMount>() : nullptr;
    if (turret == nullptr || turret->hasDriver() || turret->unitVo() == nullptr ||
        turret->unitVo()->unitStatsVo.isDead()) {
        return;
    }
    PlayerSoldier* soldier = MountRiding::SoldierOf(*unitModel);
    if (soldier == nullptr) {
        return;
    }
    // The old mount goes first, because LeaveCurrentMount works on soldier.currentMount and must
    // not find the turret there.
    LeaveCurrentMount(*soldier);
    turret->AttachDriver(*soldier);
    mountSignals->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>(turret));
    mountSignals->OnMinigunAttachToPlayer.Dispatch();
    const UnitVo& unit = *turret->unitVo();
    analyticsSignals->OnItemInteract.Dispatch(
        ItemInteractArgs{unit.id, unit.name, std::string(Enum<UnitType>::Name(unit.unitType))});
}

void HandleMinigunMountInteractableCommand::LeaveCurrentMount(PlayerSoldier& soldier) {
    if (!soldier.currentMount) {
        return;
    }
    // Copies of the mount and its unit are taken up front, so the steps below do not depend on
    // what detaching does to the soldier's own reference.
    const Ref<BaseMount> ridden = soldier.currentMount;
    const std::shared_ptr<UnitVo> unit = ridden->unitVo();
    // The health has to be read for the next ride before the unit is removed from the model.
    if (ridden->mountType == MountType::MECH && unit) {
        playerModel->SetLastMountHealth(unit->unitStatsVo.currentHealth());
    }
    ridden->DetachCurrentDriver();
    if (unit) {
        unitModel->RemoveUnit(unit);
    }
}

}  // namespace sv
