#pragma once

#include "framework/context/MVCContextRoot.h"
#include "game/core/contexts/GameContext.h"

namespace sv {

// The root of the battle scene.
class GameRoot : public MVCContextRoot<GameContext> {};

}  // namespace sv
