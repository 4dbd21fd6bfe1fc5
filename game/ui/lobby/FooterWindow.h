#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Shows the lobby footer; runs on its own, so its mediator is the empty one.
class FooterWindow : public MVCScreenView<> {};

}  // namespace sv
