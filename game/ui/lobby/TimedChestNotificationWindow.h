#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"

namespace sv {

// Shows the new-chest notice; runs on its own, so its mediator is the empty one.
class TimedChestNotificationWindow : public InjectableMVCScreenView<> {};

}  // namespace sv
