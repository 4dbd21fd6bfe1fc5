#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The level's other buildings in the scene: crates and the drop pod.
class BuildingManagerView : public MVCView {};

}  // namespace sv
