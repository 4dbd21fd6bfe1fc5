#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Shows the overlay shown while a purchase is worked on; runs on its own, so its mediator is the empty one.
class ProcessingOverlayView : public MVCScreenView<> {};

}  // namespace sv
