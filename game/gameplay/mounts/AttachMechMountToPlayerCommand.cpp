/*
 * Adds a mech for the player, restores its health and only then seats him and sends the two
 * notices.
 */
#include "game/gameplay/mounts/AttachMechMountToPlayerCommand.h"

namespace sv {

void AttachMechMountToPlayerCommand::Execute() {
    PlayerSoldier* soldier = MountRiding::SoldierOf(*runtimeUnitModel);
    const auto copy = soldier != nullptr ? CopyOf(PoolKey::Mount_Mech_1, "Mech") : nullptr;
    if (!copy) {
        return;
    }
    BaseMount* mount = Add(*soldier, copy);
    if (mount == nullptr) {
        return;
    }
    UnitStatsVo& stats = copy->unitStatsVo;
    const std::int32_t kept = playerModel->lastMountHealth();
    // A kept value of 35 is used as it is, while 0 or -1 gives full health; the damage stage is
    // refreshed after this.
    stats.SetCurrentHealth(kept < 1 ? stats.maxHealth : kept);
    mount->UpdateDamageStage();
    Seat(*soldier, *mount);
    mountSignals->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>(mount));
    mountSignals->OnMechAttachToPlayer.Dispatch();
}

}  // namespace sv
