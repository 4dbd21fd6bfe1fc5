#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// A save point: in the plain idle state only, the level's ten models and the saved-progress
// flag land in the store together or not at all, so a later start never finds a mixed save
// under a valid flag.
class SaveGameCommand : public MVCCommand<> {
public:
    static constexpr const char* kTryText = "Try To Save Game";
    static constexpr const char* kDoneText = "Save Game";
    static constexpr const char* kFailedText = "Save Game failed: the save point was rolled back";

    Inject<IGameModel> gameModel{this};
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
    Inject<ISaveStore> saveStore{this};

    void Execute() override;

private:
    bool IsIdle();
    // The mech's health, when the player rides one.
    void KeepMechHealth();
    void SaveModels();
};

}  // namespace sv
