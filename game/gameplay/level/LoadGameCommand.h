#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// Restores a saved level. The stacks are rebuilt from the units just loaded (an entry whose
// unit is gone is dropped); off a boss level the player comes back at full health.
class LoadGameCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IRuntimeBuildingModel> buildingModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<IAnalyticsModel> analyticsModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IBossRewardedModel> bossRewardedModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;

private:
    void HealPlayer();
};

}  // namespace sv
