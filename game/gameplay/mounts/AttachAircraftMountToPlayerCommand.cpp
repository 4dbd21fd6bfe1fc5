/*
 * Puts the player on a copy of the plane template, and stops without a message when there is no
 * soldier or no copy. Health is filled before the unit is added.
 */
#include "game/gameplay/mounts/AttachAircraftMountToPlayerCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void AttachAircraftMountToPlayerCommand::Execute() {
    PlayerSoldier* soldier = MountRiding::SoldierOf(*runtimeUnitModel);
    const auto copy = soldier != nullptr ? CopyOf(PoolKey::Mount_Plane_1, "Aircraft") : nullptr;
    if (!copy) {
        return;
    }
    copy->unitStatsVo.SetCurrentHealth(copy->unitStatsVo.maxHealth);
    cameraSignals->SwitchToPlaneCamera.Dispatch();
    if (BaseMount* mount = Add(*soldier, copy)) {
        Seat(*soldier, *mount);
        ScreenSignalsExt::Open(*screenSignals, GameScreens::PlaneBomb);
        // Announced last, so listeners find the player seated.
        mountSignals->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>(mount));
    }
}

}  // namespace sv
