/*
 * Extends the headquarters building record with a capacity table by level and an extra capacity
 * multiplier, both visited after the base fields.
 */
#pragma once

#include <vector>

#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class StorageHqBuildingVo : public HqBuildingVo {
public:
    // Capacity per building level.
    std::vector<std::int32_t> maxCapacity;
    std::int32_t extraCapacityMult = 0;

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("maxCapacity", maxCapacity);
        v("extraCapacityMult", extraCapacityMult);
    }
};

SV_HQ_BUILDING_KIND(StorageHqBuildingVo);

}  // namespace sv
