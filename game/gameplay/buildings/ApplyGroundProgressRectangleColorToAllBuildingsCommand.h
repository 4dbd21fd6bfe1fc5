#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Tints every headquarters building's ground progress rectangle with the level's colour.
class ApplyGroundProgressRectangleColorToAllBuildingsCommand : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
