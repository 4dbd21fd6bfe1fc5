#pragma once

#include <string>
#include <string_view>

#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/IRandom.h"

namespace sv {

// Ids for new entity records: GUIDs from the game's stream, drawn again while a record in play
// already carries the one drawn. A run resumed from a save on the same seed replays the draws
// of the run that saved it, so the first new unit would otherwise take a saved unit's id.
class EntityIdSource : public Injectable {
public:
    Inject<IRandom> random{this};
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IRuntimeBuildingModel> buildingModel{this};

    std::string NewId();
    // Whether a unit, headquarters building or building in play has the id.
    bool IsInUse(std::string_view id) const;
};

}  // namespace sv
