#pragma once

#include <cstdint>

#include "game/data/vo/UnitStackBuildingVo.h"

namespace sv {

class UnitStackBuildingExt {
public:
    // How many units the stacking building holds at its level; 0 without a record. The
    // building behaviour passes its own record.
    static std::int32_t GetMaxUnitCount(const UnitStackBuildingVo* building) {
        return building == nullptr ? 0 : building->GetUnitCountLevelClamped();
    }
};

}  // namespace sv
