/*
 * Recomputes the tank stack's level from the hangar's and announces the changed stack through
 * OnHqBuildingUpdated; another building type or a stack without valid data leaves everything as it
 * was.
 */
#include "game/gameplay/buildings/UpgradeTankStackerCommand.h"

#include <algorithm>

#include "game/data/ext/BuildingVoExt.h"

namespace sv {

void UpgradeTankStackerCommand::Execute() {
    if (building->buildingType != BuildingType::TANK_HANGAR) {
        return;
    }
    const auto stack = runtimeHqModel->GetBuildingByType(BuildingType::TANK_STACK);
    if (!BuildingVoExt::HasValidData(stack.get(), true)) {
        return;
    }
    const std::int32_t hangarLevel = building->buildingStatsVo.buildingLevel;
    if (stack->buildingStatsVo.buildingLevel == hangarLevel) {
        return;
    }
    // Hangar level 3 gives 2, and levels 1 and 0 both give 0.
    stack->buildingStatsVo.buildingLevel = std::max(0, hangarLevel - 1);
    modelSignals->OnHqBuildingUpdated.Dispatch(stack);
}

}  // namespace sv
