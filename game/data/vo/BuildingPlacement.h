#pragma once

#include <string>

#include "game/data/enums/PoolKey.h"
#include "game/data/vo/BuildingStatsVo.h"
#include "platform/engine/math/Math.h"

namespace sv {

// One building of the player's headquarters layout.
struct BuildingPlacement {
    // Becomes the building's name.
    std::string placementName;
    PoolKey buildingPoolKey = PoolKey::None;
    // Template stats, deep-copied into the building.
    BuildingStatsVo buildingStatsVo;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;
    bool resetValuesOnLevelSuccess = false;

    template <class V>
    void Visit(V& v) {
        v("placementName", placementName);
        v("buildingPoolKey", buildingPoolKey);
        v("buildingStatsVo", buildingStatsVo);
        v("localPosition", localPosition);
        v("localRotation", localRotation);
        v("localScale", localScale);
        v("resetValuesOnLevelSuccess", resetValuesOnLevelSuccess);
    }
};

}  // namespace sv
