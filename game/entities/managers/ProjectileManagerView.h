#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The projectiles in flight.
class ProjectileManagerView : public MVCView {};

}  // namespace sv
