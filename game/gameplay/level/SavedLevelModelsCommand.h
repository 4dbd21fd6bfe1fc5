#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"

namespace sv {

// The ten models a level in play keeps in the save store, for the commands that save or
// restore them together.
class SavedLevelModelsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IRuntimeBuildingModel> buildingModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<IAnalyticsModel> analyticsModel{this};
    Inject<IBuildingUnlockHistoryModel> unlockHistoryModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IBossRewardedModel> bossRewardedModel{this};
};

}  // namespace sv
