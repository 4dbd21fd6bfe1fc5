/*
 * Carries the layout's building placements as one list, in a record with a single visited field.
 */
#pragma once

#include <vector>

#include "game/data/vo/BuildingPlacement.h"

namespace sv {

// The player's headquarters layout.
struct HeadquartersConfigVo {
    std::vector<BuildingPlacement> buildingPlacements;

    template <class V>
    void Visit(V& v) {
        v("buildingPlacements", buildingPlacements);
    }
};

}  // namespace sv
