/*
 * Frees the player from his mount, settles what depends on the mount's type, announces the
 * detachment and then clears the mounts. Without a soldier or a mount it does nothing, not even
 * the clearing.
 */
#include "game/gameplay/mounts/DetachPlayerCurrentMountCommand.h"

#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/mounts/ClearAnyMountIfPresentCommand.h"
#include "game/gameplay/mounts/MountRiding.h"
#include "platform/engine/Transform.h"

namespace sv {

void DetachPlayerCurrentMountCommand::Execute() {
    PlayerSoldier* soldier = MountRiding::SoldierOf(*runtimeUnitModel);
    if (soldier == nullptr || !soldier->currentMount) {
        return;
    }
    // A reference of its own keeps the mount at hand for the steps after the driver is detached.
    const Ref<BaseMount> mount = soldier->currentMount;
    mount->DetachCurrentDriver();
    if (mount->mountType == MountType::PLANE) {
        Vector3 landing = mount->transform()->position() + Vector3::forward() * kPlaneDismountAhead;
        landing.y = 0.0f;
        soldier->transform()->SetPosition(landing);
    } else if (mount->mountType == MountType::MECH && mount->unitVo() != nullptr) {
        const BaseStatsVo& stats = mount->unitVo()->unitStatsVo;
        // A dead mech is stored as -1, which the mech's attach command turns into full health.
        playerModel->SetLastMountHealth(stats.isDead() ? -1 : stats.currentHealth());
    }
    mountSignals->OnDetachCurrentPlayerMount.Dispatch(mount);
    if (CombatStatus::Has(*gameModel, GameStatus::ON_IDLE) && soldier->unitVo() != nullptr) {
        soldier->ClearVicinity();
        soldier->unitVo()->canEngageNonThreatUnits = false;
        soldier->aiFeatures.SetFlag(AIFlags::CAN_AIM, false);
        soldier->AllowAutonomousCombat(false);
    }
    // Clearing comes last, because the steps above still read the mount's position and health.
    commandBinder->RunCommand<ClearAnyMountIfPresentCommand>();
}

}  // namespace sv
