/*
 * Clones the turret template into a new unit at the dead minigun's position and adds it to the
 * runtime units.
 */
#include "game/gameplay/mounts/SpawnMinigunMountCommand.h"

#include "game/data/ext/EntityVoExt.h"

namespace sv {

void SpawnMinigunMountCommand::Execute() {
    const std::shared_ptr<UnitVo> dead = deadMinigun.get();
    const auto templateVo =
        std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(PoolKey::Mount_Minigun_1));
    if (!dead || !templateVo) {
        return;
    }
    const auto turret = EntityVoExt::CloneNewInstance(templateVo, *entityIds, "MountMinigun");
    // Placed before AddUnit, so whatever reacts to the new unit finds it already in position.
    turret->cachedPosition = dead->cachedPosition;
    turret->cachedRotation = Quaternion::identity();
    runtimeUnitModel->AddUnit(turret);
}

}  // namespace sv
