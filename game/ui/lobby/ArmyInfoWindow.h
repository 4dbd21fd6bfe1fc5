#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Shows one unit of the army; runs on its own, so its mediator is the empty one.
class ArmyInfoWindow : public MVCScreenView<> {};

}  // namespace sv
