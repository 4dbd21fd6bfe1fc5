#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// The player's building mount follows the mount building's level (past the table, its last
// entry).
class UpdatePlayerMountCommand : public MVCCommand<> {
public:
    Inject<HqBuildingVo> hqBuildingVo{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
