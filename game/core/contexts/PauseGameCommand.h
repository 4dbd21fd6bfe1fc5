#pragma once

#include "framework/command/MVCCommand.h"
#include "platform/engine/Time.h"

namespace sv {

// Stops game time while a screen holds the game, and lets it run again after.
class PauseGameCommand : public MVCCommand<> {
public:
    Inject<bool> pause{this};

    void Execute() override { Time::SetTimeScale(*pause ? 0.0f : 1.0f); }
};

}  // namespace sv
