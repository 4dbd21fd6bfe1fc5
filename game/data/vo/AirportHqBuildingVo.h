/*
 * Extends the HQ building record with the state of a plane and its bombs: counts, remaining times,
 * durations and a bomb limit per level. Visit passes the base fields first, then its own.
 */
#pragma once

#include <vector>

#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class AirportHqBuildingVo : public HqBuildingVo {
public:
    // Run time only.
    bool hasPlayerGrabbedPlane = false;
    bool isPlaneDestroyed = false;
    std::int32_t bombCount = 0;
    float planeRemainingTimeToRepair = 0.0f;
    float bombNextSpawnRemainingTime = 0.0f;
    float planeRepairTime = 0.0f;
    float bombSpawnTimePerItem = 0.0f;
    std::vector<std::int32_t> maxBombsPerLevel;
    bool hasSetLevelInitialValues = false;

    // Looks the limit up on each call through the base class, so no separate copy has to follow a
    // level change.
    std::int32_t GetCurrentLevelMaxBombClamped() const { return AtLevelClamped(maxBombsPerLevel); }

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        // The one field here marked runtimeOnly; the counts and remaining times below are visited
        // without that mark.
        v("hasPlayerGrabbedPlane", hasPlayerGrabbedPlane, runtimeOnly);
        v("isPlaneDestroyed", isPlaneDestroyed);
        v("bombCount", bombCount);
        v("planeRemainingTimeToRepair", planeRemainingTimeToRepair);
        v("bombNextSpawnRemainingTime", bombNextSpawnRemainingTime);
        v("planeRepairTime", planeRepairTime);
        v("bombSpawnTimePerItem", bombSpawnTimePerItem);
        v("maxBombsPerLevel", maxBombsPerLevel);
        v("hasSetLevelInitialValues", hasSetLevelInitialValues);
    }
};

SV_HQ_BUILDING_KIND(AirportHqBuildingVo);

}  // namespace sv
