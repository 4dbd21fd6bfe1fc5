#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// Each level of the mount building puts a free mount at it.
class EnableMountCommand : public MVCCommand<> {
public:
    Inject<HqBuildingVo> hqBuildingVo{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
