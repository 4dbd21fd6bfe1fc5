#pragma once

#include "game/data/vo/BuildingVo.h"
#include "game/entities/managers/BaseBuildingManagerView.h"

namespace sv {

// The level's other buildings in the scene: crates and the drop pod.
class BuildingManagerView : public BaseBuildingManagerView<BuildingVo> {};

}  // namespace sv
