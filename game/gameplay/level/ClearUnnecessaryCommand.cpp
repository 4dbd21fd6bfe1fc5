/*
 * Collects the opened drop pods first and removes them in a second pass, because removing while
 * walking the model's own list could invalidate the loop.
 */
#include "game/gameplay/level/ClearUnnecessaryCommand.h"

#include <memory>
#include <vector>

#include "game/data/vo/DropPodBuildingVo.h"

namespace sv {

void ClearUnnecessaryCommand::Execute() {
    std::vector<std::shared_ptr<BuildingVo>> opened;
    for (const auto& building : buildingModel->AllBuildings()) {
        const auto pod = std::dynamic_pointer_cast<DropPodBuildingVo>(building);
        // The cast yields null for other records, so pod is tested before hasOpened.
        if (building->buildingType == BuildingType::DROP_POD && pod && pod->hasOpened) {
            opened.push_back(building);
        }
    }
    for (const auto& pod : opened) {
        buildingModel->RemoveBuilding(pod);
    }
}

}  // namespace sv
