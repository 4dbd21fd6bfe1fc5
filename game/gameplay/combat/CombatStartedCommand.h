#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"

namespace sv {

// The fight has begun: the level is no longer idle, the fight is counted, and tanks of the
// player's side bump into each other until the level is idle again.
class CombatStartedCommand : public MVCCommand<> {
public:
    static constexpr const char* kFriendlyTankLayer = "FriendlyTank";

    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IGameModel> gameModel{this};

    void Execute() override;
};

}  // namespace sv
