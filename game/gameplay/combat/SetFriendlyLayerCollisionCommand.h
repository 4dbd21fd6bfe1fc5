#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/enums/GameStatus.h"

namespace sv {

// Friendly soldiers walk through each other while the level is plainly idle (they crowd
// into their stacks) and bump into each other during a fight.
class SetFriendlyLayerCollisionCommand : public MVCCommand<> {
public:
    static constexpr const char* kFriendlyLayer = "Friendly";

    Inject<GameStatus> gameStatus{this};

    void Execute() override;
};

}  // namespace sv
