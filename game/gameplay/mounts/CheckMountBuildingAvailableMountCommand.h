#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// A mount killed at most two fights ago stands at its building again.
class CheckMountBuildingAvailableMountCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kCombatRoundsToComeBack = 2;

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
