#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/pool/IObjectPoolModel.h"
#include "game/data/models/IGameModel.h"

namespace sv {

// Fills the run-long object pools from the pool table. A key that already has a pool is left
// as it is, so coming back to the battle scene does not grow the pools.
class InitPoolCommand : public MVCCommand<> {
public:
    Inject<IObjectPoolModel> PoolModel{this};
    Inject<IGameModel> GameModel{this};

    void Execute() override;
};

}  // namespace sv
