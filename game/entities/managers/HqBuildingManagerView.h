#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The headquarters buildings in the scene.
class HqBuildingManagerView : public MVCView {};

}  // namespace sv
