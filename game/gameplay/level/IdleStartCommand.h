#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IGameModel.h"
#include "game/data/signals/GameplaySignals.h"

namespace sv {

// Puts the level into its plain idle state (the only state that saves) and lets tanks of the
// player's side drive through each other.
class IdleStartCommand : public MVCCommand<> {
public:
    static constexpr const char* kFriendlyTankLayer = "FriendlyTank";

    Inject<IGameModel> gameModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void Execute() override;
};

}  // namespace sv
