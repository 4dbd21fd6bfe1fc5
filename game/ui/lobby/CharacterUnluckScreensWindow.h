#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// Shows the character-unlocked window; runs on its own, so its mediator is the empty one.
class CharacterUnluckScreensWindow : public MVCScreenView<> {};

}  // namespace sv
