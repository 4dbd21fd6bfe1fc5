#pragma once

#include <memory>

#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/vo/DropPodBuildingVo.h"

namespace sv {

// The level's drop pod (there is at most one), or none.
inline std::shared_ptr<DropPodBuildingVo> FindDropPod(IRuntimeBuildingModel& buildings) {
    for (const auto& building : buildings.AllBuildings()) {
        if (building && building->buildingType == BuildingType::DROP_POD) {
            return std::dynamic_pointer_cast<DropPodBuildingVo>(building);
        }
    }
    return nullptr;
}

}  // namespace sv
