#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"

namespace sv {

// The kit hears a section's start once per section, however often the level is resumed.
class SectionStartLog : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IAnalyticsModel> analyticsModel{this};

    void Execute() override;
};

}  // namespace sv
