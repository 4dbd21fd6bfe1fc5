#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// A player holding free planes finds the airport's plane ready: bombs full and the repair
// due now (the airport finishes it on its next tick).
class SetPlaneBuildingRemainingRepairTimeToZero : public MVCCommand<> {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
