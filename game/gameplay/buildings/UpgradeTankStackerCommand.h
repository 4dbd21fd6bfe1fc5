#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// The tank stack stays one level behind the hangar, so the first hangar level holds the
// stack's first capacity.
class UpgradeTankStackerCommand : public MVCCommand<> {
public:
    Inject<HqBuildingVo> building{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
