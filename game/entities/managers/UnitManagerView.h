#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The level's units in the scene: one scene object per unit record.
class UnitManagerView : public MVCView {};

}  // namespace sv
