#pragma once

#include "game/entities/buildings/BaseHqBuildingMono.h"

namespace sv {

// A headquarters building whose whole behaviour lives in the gameplay commands.
class BasicBuilding : public HqBuildingKind<HqBuildingVo> {};

}  // namespace sv
