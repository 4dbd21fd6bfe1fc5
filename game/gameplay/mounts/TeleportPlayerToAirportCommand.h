#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Bound in the level's signal rows; it does nothing until its behaviour is built.
class TeleportPlayerToAirportCommand : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
