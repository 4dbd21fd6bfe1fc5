/*
 * Adds a remaining fire time, a table of timers and an initial-values flag to a headquarters
 * building. All three are visited without the run-time mark, and the class only holds them.
 */
#pragma once

#include <vector>

#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class NukeBuildingVo : public HqBuildingVo {
public:
    float remainingTimeToNextFire = 0.0f;
    // Per building level.
    std::vector<std::int32_t> fireTimersInSeconds;
    bool hasSetLevelInitialValues = false;

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("remainingTimeToNextFire", remainingTimeToNextFire);
        v("fireTimersInSeconds", fireTimersInSeconds);
        v("hasSetLevelInitialValues", hasSetLevelInitialValues);
    }
};

SV_HQ_BUILDING_KIND(NukeBuildingVo);

}  // namespace sv
