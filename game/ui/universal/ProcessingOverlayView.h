#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Covers the screen while a purchase is worked on; it runs on its own, so its mediator is the
// empty one, and its look is all template.
class ProcessingOverlayView : public MVCScreenView<> {};

}  // namespace sv
