#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"

namespace sv {

// Shows the lobby footer; runs on its own, so its mediator is the empty one.
class FooterWindow : public InjectableMVCScreenView<> {};

}  // namespace sv
