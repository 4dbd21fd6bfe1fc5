/*
 * Turns the player's current mount type into a pool key and a template name, copies that template,
 * adds it to the level and seats him on it. The mount is announced only after he is seated, and
 * not at all if it could not be added.
 */
#include "game/gameplay/mounts/AttachPlayerCurrentMountCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

// On false neither output is written, so the caller may use them only after true.
bool AttachPlayerCurrentMountCommand::TemplateOf(MountType type, PoolKey& key, const char*& name) {
    switch (type) {
        case MountType::HORSE:
            key = PoolKey::Mount_Horse_1;
            name = "Horsy";
            return true;
        case MountType::MOTORCYCLE:
            key = PoolKey::Mount_Motorcycle_1;
            name = "Motorcycle";
            return true;
        case MountType::JEEP:
            key = PoolKey::Mount_Jeep_1;
            name = "Jeepy";
            return true;
        case MountType::MOTORCYCLE_SINGLE:
            key = PoolKey::Mount_MotorcycleSingle_1;
            name = "MotorcycleSingle";
            return true;
        default:
            return false;
    }
}

void AttachPlayerCurrentMountCommand::Execute() {
    PlayerSoldier* soldier = MountRiding::SoldierOf(*runtimeUnitModel);
    if (soldier == nullptr) {
        return;
    }
    const MountType type = playerModel->currentMount();
    PoolKey key{};
    const char* name = nullptr;
    const auto copy = TemplateOf(type, key, name) ? CopyOf(key, name) : nullptr;
    // One check covers both an unsupported type and a copy that could not be made.
    if (!copy) {
        Debug::LogError("AttachPlayerCurrentMountCommand UnitVo Null For " +
                        std::string(Enum<MountType>::Name(type)));
        return;
    }
    if (BaseMount* mount = Add(*soldier, copy)) {
        Seat(*soldier, *mount);
        mountSignals->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>(mount));
    }
}

}  // namespace sv
