/*
 * Calls Clear on the base, unit and level data models in turn; unlike the run data clearing, it
 * includes the base and leaves the player, stacks and pools alone.
 */
#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// Forgets the saved base, units and level progress.
class ClearSaveGameCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};

    void Execute() override {
        hqModel->Clear();
        unitModel->Clear();
        levelDataModel->Clear();
    }
};

}  // namespace sv
