/*
 * Filters out a null unit, a unit of another type, one without an object or one without a mount
 * component, then works through signal, building flag and detach in that order.
 */
#include "game/gameplay/mounts/KillPlayerCurrentMountCommand.h"

#include "game/gameplay/mounts/DetachPlayerCurrentMountCommand.h"
#include "game/gameplay/mounts/MountRiding.h"
#include "platform/engine/GameObject.h"

namespace sv {

void KillPlayerCurrentMountCommand::Execute(std::shared_ptr<UnitVo> deadMount) {
    if (!deadMount || deadMount->unitType != UnitType::MOUNT || !deadMount->gameObjectRef) {
        return;
    }
    auto* mount = deadMount->gameObjectRef->GetComponent<BaseMount>();
    if (mount == nullptr) {
        return;
    }
    mountSignals->OnMountKilled.Dispatch(Ref<BaseMount>(mount));
    // Only the grabbed flag changes here; isMountPresent keeps its value.
    if (const auto building = MountRiding::FirstMountBuilding(*runtimeHqModel)) {
        building->isMountGrabbed = false;
    }
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
}

}  // namespace sv
