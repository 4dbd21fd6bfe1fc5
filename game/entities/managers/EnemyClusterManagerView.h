#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The enemy clusters the army fights one after another.
class EnemyClusterManagerView : public MVCView {};

}  // namespace sv
