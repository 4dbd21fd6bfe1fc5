#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/GameObject.h"

namespace sv {

// The behaviour T on a record's scene object; null without an object or a T.
template <class T>
T* ComponentOf(const BaseGameEntityVo& record) {
    return record.gameObjectRef ? record.gameObjectRef->GetComponent<T>() : nullptr;
}

// The behaviour T of the first headquarters building of `type`; null when there is none.
template <class T>
T* BuildingComponent(const IRuntimeHqModel& hq, BuildingType type) {
    const auto building = hq.GetBuildingByType(type);
    return building ? ComponentOf<T>(*building) : nullptr;
}

}  // namespace sv
