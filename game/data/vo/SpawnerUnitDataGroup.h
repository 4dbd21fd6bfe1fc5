#pragma once

#include <vector>

#include "game/data/vo/SpawnerUnitData.h"

namespace sv {

// The unit choices of one spawner level.
struct SpawnerUnitDataGroup {
    std::vector<SpawnerUnitData> units;

    template <class V>
    void Visit(V& v) {
        v("units", units);
    }
};

}  // namespace sv
