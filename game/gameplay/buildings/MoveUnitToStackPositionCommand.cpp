/*
 * Finds the stack that holds the unit, asks that stack's view for the stand point of the unit's
 * position in it and starts the walk there. A null unit, no stack or no usable stack view ends the
 * command with nothing moved.
 */
#include "game/gameplay/buildings/MoveUnitToStackPositionCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/buildings/UnitStackPlacement.h"

namespace sv {

void MoveUnitToStackPositionCommand::Execute(std::shared_ptr<UnitVo> unit) {
    if (!unit) {
        return;
    }
    const std::string stackId = unitStackModel->FindUnitStack(*unit);
    if (stackId.empty()) {
        return;
    }
    UnitStackingHqBuildingMono* stacker = nullptr;
    if (!BuildingVoExt::HasValidDataForGameplay(runtimeHqModel->GetBuildingById(stackId).get(),
                                               true, stacker)) {
        return;
    }
    const Vector3 point = stacker->GetStandPointFor(unitStackModel->FindUnitPositionInStack(*unit));
    UnitStackPlacement::WalkToStand(*unit, point, true);
}

}  // namespace sv
