#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Shows the new-chest notice; runs on its own, so its mediator is the empty one.
class TimedChestNotificationWindow : public MVCScreenView<> {};

}  // namespace sv
