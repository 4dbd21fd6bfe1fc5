#pragma once

#include <cstdint>
#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/gameplay/analytics/SectionId.h"

namespace sv {

// Base of the kit's section reports: the current section's id, and its start marker (the
// id's decimal text).
class SectionLog : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IAnalyticsModel> analyticsModel{this};

protected:
    std::int32_t CurrentSection() { return SectionId::Current(*playerModel, *runtimeLevelDataModel); }
    static std::string StartMarker(std::int32_t section) { return std::to_string(section); }
};

}  // namespace sv
