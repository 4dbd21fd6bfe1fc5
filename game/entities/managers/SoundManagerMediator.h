#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// Plays the level's sounds on the gameplay signals.
class SoundManagerMediator : public Mediator {};

}  // namespace sv
