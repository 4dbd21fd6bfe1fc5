#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// The soldier stack's level, and with it its capacity, is the player's rank.
class UpgradeSoldierStackBasedOnPlayerRankCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override {
        const auto stack = runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK);
        if (!stack) {
            return;
        }
        stack->buildingStatsVo.buildingLevel = playerModel->playerRankIndex();
        modelSignals->OnHqBuildingUpdated.Dispatch(stack);
    }
};

}  // namespace sv
