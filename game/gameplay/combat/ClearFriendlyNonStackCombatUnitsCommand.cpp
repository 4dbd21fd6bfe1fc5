/*
 * Picks out the strays in one pass over the units and removes them in a second.
 */
#include "game/gameplay/combat/ClearFriendlyNonStackCombatUnitsCommand.h"

#include <vector>

namespace sv {

void ClearFriendlyNonStackCombatUnitsCommand::Execute() {
    std::vector<std::shared_ptr<UnitVo>> strays;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && IsStray(*unit)) {
            strays.push_back(unit);
        }
    }
    // Removal changes the unit list: the strays are taken from a copy.
    for (const auto& unit : strays) {
        runtimeUnitModel->RemoveUnit(unit);
    }
}

// One failed condition is enough to keep a unit. The stack lookup stands last, so it runs just for
// units that passed the simple field tests.
bool ClearFriendlyNonStackCombatUnitsCommand::IsStray(const UnitVo& unit) const {
    return unit.team == 0 && !unit.unitStatsVo.isControlledByPlayer &&
           unit.unitType != UnitType::LIFE_SAVER && !unit.markedAsInjured &&
           unitStackModel->FindUnitStack(unit).empty();
}

}  // namespace sv
