#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"

namespace sv {

// The kit hears the level's first section won (no signal runs it).
class LevelSuccessLog : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
