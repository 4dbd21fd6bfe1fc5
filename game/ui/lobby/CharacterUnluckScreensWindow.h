#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"

namespace sv {

// Shows the character-unlocked window; runs on its own, so its mediator is the empty one.
class CharacterUnluckScreensWindow : public InjectableMVCScreenView<> {};

}  // namespace sv
