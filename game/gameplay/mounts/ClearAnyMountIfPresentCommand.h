#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// Every mount unit leaves the level (back to its pool), ridden or standing, dead or alive;
// nobody is taken off first, and whatever moved them stops.
class ClearAnyMountIfPresentCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace sv
