#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

// A mount unit died, ridden or not: its death is announced, the building mount is no longer
// out with the player, and he is taken off whatever he rides (which clears every mount).
class KillPlayerCurrentMountCommand : public MVCCommand<UnitVo> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<MountSignals> mountSignals{this};

    void Execute(std::shared_ptr<UnitVo> deadMount) override;
};

}  // namespace sv
