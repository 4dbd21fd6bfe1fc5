#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The player's soldier in the scene.
class PlayerView : public MVCView {};

}  // namespace sv
