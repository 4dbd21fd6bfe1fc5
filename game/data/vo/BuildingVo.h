/*
 * Adds a building type to an entity's identity and pose, and declares the result as a record kind
 * below BaseGameEntityVo.
 */
#pragma once

#include "game/data/enums/BuildingType.h"
#include "game/data/vo/BaseGameEntityVo.h"

namespace sv {

class BuildingVo : public BaseGameEntityVo {
public:
    BuildingType buildingType = BuildingType::NONE;

    template <class V>
    void Visit(V& v) {
        BaseGameEntityVo::Visit(v);
        v("buildingType", buildingType);
    }
};

SV_RECORD_KIND(BuildingVo, BaseGameEntityVo);

}  // namespace sv
