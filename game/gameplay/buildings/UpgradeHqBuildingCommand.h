#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// Raises a headquarters building by one level when its own wallet holds the next level's
// whole price, which it spends. The level change then runs its chain (when asked) inside this
// call, and the building's view shows the new level.
class UpgradeHqBuildingCommand : public MVCCommand<HqBuildingVo, bool> {
public:
    Inject<ModelSignals> modelSignals{this};

    void Execute(std::shared_ptr<HqBuildingVo> hqBuildingVo, bool dispatchNextLevelUpdated) override;
};

}  // namespace sv
