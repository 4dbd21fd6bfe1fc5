/*
 * Acts only when the injected building is the ammo building: it looks up the soldier stack's units
 * and dispatches OnUnitUpdated for each, leaving the refresh to that signal's listeners.
 */
#include "game/gameplay/combat/UpdateStackedUnitsSoldiersWeaponCommand.h"

namespace sv {

void UpdateStackedUnitsSoldiersWeaponCommand::Execute() {
    if (hqBuildingVo->buildingType != BuildingType::AMMO_BUILDING) {
        return;
    }
    const auto stack = runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK);
    // A base without the stack building ends up null here too, so one check covers both cases.
    const auto* units = stack ? unitStackModel->GetAllUnitsIn(stack->id) : nullptr;
    if (units == nullptr) {
        return;
    }
    // A copy: a unit's refresh may change the stack.
    for (const auto& unit : std::vector<std::shared_ptr<UnitVo>>(*units)) {
        modelSignals->OnUnitUpdated.Dispatch(unit);
    }
}

}  // namespace sv
