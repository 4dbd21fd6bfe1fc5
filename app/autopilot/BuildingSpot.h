#pragma once

#include "game/data/enums/InteractableType.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

class HqBuildingVo;

// Where the soldier stands to act on the building: the button of a silo ready to fire, its
// upgrade slot while one shows, else its first zone that is on, else the building itself.
Vector3 BuildingSpot(const HqBuildingVo& building);
// Where the soldier stands in the building's own zone: its first zone that is on (of that type,
// unless NONE), passing over an upgrade slot; the building itself when it has none.
Vector3 BuildingZoneSpot(const HqBuildingVo& building, InteractableType type = InteractableType::NONE);

}  // namespace sv
