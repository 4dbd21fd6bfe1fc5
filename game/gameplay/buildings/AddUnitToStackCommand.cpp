/*
 * Finds the stack building for the unit's type and adds the unit under its id; a null unit or
 * missing building changes nothing.
 */
#include "game/gameplay/buildings/AddUnitToStackCommand.h"

#include "game/gameplay/buildings/UnitStackPlacement.h"

namespace sv {

void AddUnitToStackCommand::Execute(std::shared_ptr<UnitVo> unit) {
    if (!unit) {
        return;
    }
    if (const auto stack = UnitStackPlacement::StackBuildingFor(*runtimeHqModel, unit->unitType)) {
        unitStackModel->AddUnitStack(unit, stack->id);
    }
}

}  // namespace sv
