#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Refreshes the lock signs of every building's upgrade slots: open once unlocked, otherwise
// the insignia of the rank that unlocks the building's current level.
class UpdateBuildingVisualsForUnlockLevelCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IHqUnlockConfigModel> unlockConfig{this};
    Inject<IRankDataModel> rankData{this};

    void Execute() override;
};

}  // namespace sv
