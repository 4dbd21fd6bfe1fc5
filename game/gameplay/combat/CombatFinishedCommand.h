#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IGameModel.h"

namespace sv {

// The fight is over, won or lost: the level is idle again.
class CombatFinishedCommand : public MVCCommand<> {
public:
    Inject<bool> combatResult{this};
    Inject<IGameModel> gameModel{this};

    void Execute() override;
};

}  // namespace sv
