#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "game/data/enums/BuildingType.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// Base of the reports that a headquarters building was used: the kit's "progress" event
// "use", in the current section, named after the player's building of that type.
class BuildingProgressLog : public MVCCommand<> {
public:
    static constexpr const char* kEventName = "progress";

    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};

protected:
    // The building reported, or null when the headquarters holds none of that type (then
    // nothing is sent but a warning).
    std::shared_ptr<HqBuildingVo> LogBuildingUse(BuildingType type);
};

}  // namespace sv
