#pragma once

#include "game/data/vo/HqBuildingVo.h"
#include "game/entities/managers/BaseBuildingManagerView.h"

namespace sv {

// The headquarters buildings in the scene.
class HqBuildingManagerView : public BaseBuildingManagerView<HqBuildingVo> {};

}  // namespace sv
