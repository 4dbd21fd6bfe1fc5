#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/MountSignals.h"

namespace sv {

// Takes the player off whatever he rides: off a plane he lands 2 ahead of it on the ground,
// off a mech its health is kept for the next ride; out of a fight he stops looking for
// targets. Every mount unit then leaves the level.
class DetachPlayerCurrentMountCommand : public MVCCommand<> {
public:
    static constexpr float kPlaneDismountAhead = 2.0f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IGameModel> gameModel{this};
    Inject<MountSignals> mountSignals{this};

    void Execute() override;
};

}  // namespace sv
