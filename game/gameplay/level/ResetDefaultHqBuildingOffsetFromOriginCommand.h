#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Recomputes each building's offset from the base's origin from today's layout (after an
// update the layout may have moved).
class ResetDefaultHqBuildingOffsetFromOriginCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};

    void Execute() override { hqModel->ResetDefaultHqBuildingOffsetFromOrigin(); }
};

}  // namespace sv
