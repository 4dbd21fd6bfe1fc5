#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Connects the player's soldier to the player model and the input.
class PlayerMediator : public Mediator {};

}  // namespace sv
