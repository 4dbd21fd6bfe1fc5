/*
 * Lookups for the rider and the mount building, plus the steps for placing a mount. A placing
 * command copies a template, adds the copy to the unit model and seats the soldier, in that order,
 * because seating needs the mount component that adding returns.
 */
#include "game/gameplay/mounts/MountRiding.h"

#include "game/data/ext/EntityVoExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

PlayerSoldier* MountRiding::SoldierOf(IRuntimeUnitModel& units) {
    const auto player = units.GetPlayer();
    return player && player->gameObjectRef ? player->gameObjectRef->GetComponent<PlayerSoldier>()
                                           : nullptr;
}

bool MountRiding::Rides(const PlayerSoldier& soldier, MountType type) {
    return soldier.currentMount && soldier.currentMount->mountType == type;
}

std::shared_ptr<MountBuildingVo> MountRiding::FirstMountBuilding(const IRuntimeHqModel& hqModel) {
    // The lookup by type returns one building, and the cast also turns a missing building into
    // null.
    return AsMountBuilding(hqModel.GetBuildingByType(BuildingType::MOUNT_BUILDING));
}

std::shared_ptr<MountBuildingVo> MountRiding::AsMountBuilding(
    const std::shared_ptr<HqBuildingVo>& building) {
    return building && building->buildingType == BuildingType::MOUNT_BUILDING
               ? std::dynamic_pointer_cast<MountBuildingVo>(building)
               : nullptr;
}

std::shared_ptr<UnitVo> PlaceMountCommand::CopyOf(PoolKey key, const std::string& name) {
    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(key));
    return templateVo ? EntityVoExt::CloneNewInstance(templateVo, *entityIds, name) : nullptr;
}

BaseMount* PlaceMountCommand::Add(const PlayerSoldier& soldier,
                                  const std::shared_ptr<UnitVo>& mountUnit) {
    const Transform* at = soldier.transform();
    // The pose is cached before AddUnit because the object is spawned there; set later, it would
    // miss the spawn.
    mountUnit->cachedPosition = at->position();
    mountUnit->cachedRotation = at->rotation();
    runtimeUnitModel->AddUnit(mountUnit);
    return mountUnit->gameObjectRef ? mountUnit->gameObjectRef->GetComponent<BaseMount>() : nullptr;
}

void PlaceMountCommand::Seat(PlayerSoldier& soldier, BaseMount& mount) {
    const Transform* at = soldier.transform();
    // The mount moves to the soldier before he is attached, so the pose is read while he still
    // stands on his own.
    mount.transform()->SetPositionAndRotation(at->position(), at->rotation());
    mount.AttachDriver(soldier);
}

}  // namespace sv
