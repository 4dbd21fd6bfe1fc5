#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Puts every headquarters building's scene object where its record says; one without a
// scene object is logged and skipped.
class ApplyHqBuildingSectionPositionsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};

    void Execute() override;
};

}  // namespace sv
