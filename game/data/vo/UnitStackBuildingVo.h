#pragma once

#include <vector>

#include "game/data/enums/UnitType.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class UnitStackBuildingVo : public HqBuildingVo {
public:
    // The kind of unit it holds.
    UnitType unitType = UnitType::BASE;
    // Capacity per building level.
    std::vector<std::int32_t> maxUnitCountLevels;

    std::int32_t GetUnitCountLevelClamped() const { return AtLevelClamped(maxUnitCountLevels); }

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("unitType", unitType);
        v("maxUnitCountLevels", maxUnitCountLevels);
    }
};

SV_HQ_BUILDING_KIND(UnitStackBuildingVo);

}  // namespace sv
