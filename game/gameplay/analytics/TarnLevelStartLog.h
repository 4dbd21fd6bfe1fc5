#pragma once

#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"

namespace sv {

// The publisher hears a level's mission start once per level, however often it is resumed.
class TarnLevelStartLog : public MVCCommand<> {
public:
    static constexpr const char* kMarkerPrefix = "tarn_analytics_log_";
    static constexpr const char* kMissionType = "ProgressionLevel";

    Inject<IPlayerModel> playerModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IAnalyticsModel> analyticsModel{this};

    void Execute() override;
};

}  // namespace sv
