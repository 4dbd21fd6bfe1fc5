/*
 * Sets the game status to idle before announcing it, so listeners of OnIdleStarted find the new
 * status, then switches off collisions within one layer.
 */
#include "game/gameplay/level/IdleStartCommand.h"

#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace sv {

void IdleStartCommand::Execute() {
    if (const auto status = gameModel->Status()) {
        status->SetValue(GameStatus::ON_IDLE);
    }
    gameplaySignals->OnIdleStarted.Dispatch();
    const int friendlyTank = LayerMask::NameToLayer(kFriendlyTankLayer);
    // NameToLayer gives -1 for an unknown layer name, which is no valid layer index.
    if (friendlyTank >= 0) {
        Physics::IgnoreLayerCollision(friendlyTank, friendlyTank, true);
    }
}

}  // namespace sv
