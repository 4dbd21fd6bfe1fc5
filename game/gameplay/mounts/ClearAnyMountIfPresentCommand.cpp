#include "game/gameplay/mounts/ClearAnyMountIfPresentCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace sv {

void ClearAnyMountIfPresentCommand::Execute() {
    UnitList mounts;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && unit->unitType == UnitType::MOUNT) {
            mounts.push_back(unit);
        }
    }
    for (const auto& mount : mounts) {
        // A pooled mount must not fly on with a take-off or a landing.
        if (mount->gameObjectRef) {
            Tweens::Kill(mount->gameObjectRef->transform());
        }
        runtimeUnitModel->RemoveUnit(mount);
    }
}

}  // namespace sv
