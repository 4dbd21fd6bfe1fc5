#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeBuildingModel.h"

namespace sv {

// A used drop pod shrinks away a second after its reward and goes.
class ClearDropPodCommand : public MVCCommand<> {
public:
    static constexpr float kDelay = 1.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};

    void Execute() override;
};

}  // namespace sv
