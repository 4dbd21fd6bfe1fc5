#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"

namespace sv {

// Shows one unit of the army; runs on its own, so its mediator is the empty one.
class ArmyInfoWindow : public InjectableMVCScreenView<> {};

}  // namespace sv
