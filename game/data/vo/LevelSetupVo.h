#pragma once

#include <string>
#include <vector>

#include "game/data/vo/DropPlacement.h"
#include "game/data/vo/EnemyPlacement.h"
#include "platform/engine/math/Math.h"

namespace sv {

// A level's scene layout, read from configuration. The tables are copied with the record:
// every caller only reads them, so a copy never needs to see another's changes.
struct LevelSetupVo {
    std::string sceneName;
    std::vector<EnemyPlacement> enemyPlacements;
    std::vector<SerializableVector3> sectionStartPositions;
    std::vector<DropPlacement> dropPlacements;
    Color groundRectangleBackgroundColor;

    template <class V>
    void Visit(V& v) {
        v("sceneName", sceneName);
        v("enemyPlacements", enemyPlacements);
        v("sectionStartPositions", sectionStartPositions);
        v("dropPlacements", dropPlacements);
        v("groundRectangleBackgroundColor", groundRectangleBackgroundColor);
    }
};

}  // namespace sv
