#pragma once

#include "game/data/vo/EnemyPlacement.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

class UnitVoExt {
public:
    // The placement's pose; its weapon and level where it overrides them.
    static void ApplyPlacementData(UnitVo& unit, const EnemyPlacement& placement);
};

}  // namespace sv
