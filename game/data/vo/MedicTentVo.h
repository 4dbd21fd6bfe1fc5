#pragma once

#include <string>
#include <vector>

#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class MedicTentVo : public HqBuildingVo {
public:
    // Ids of the wounded units; run time only.
    std::vector<std::string> woundedSoldierList;

    bool hasWoundedSoldiers() const { return !woundedSoldierList.empty(); }

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("woundedSoldierList", woundedSoldierList, runtimeOnly);
    }
};

SV_HQ_BUILDING_KIND(MedicTentVo);

}  // namespace sv
