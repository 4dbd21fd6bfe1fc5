/*
 * Switches collisions inside the friendly layer to suit the game status, and does nothing if the
 * project has no such layer.
 */
#include "game/gameplay/combat/SetFriendlyLayerCollisionCommand.h"

#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace sv {

void SetFriendlyLayerCollisionCommand::Execute() {
    const int friendly = LayerMask::NameToLayer(kFriendlyLayer);
    if (friendly < 0) {
        return;
    }
    const auto bits = Enum<GameStatus>::ToNumber(*gameStatus);
    // Idle has to be the whole status, while combat is tested as one bit among others. A status
    // that meets neither test leaves the collisions as they were.
    if (*gameStatus == GameStatus::ON_IDLE) {
        Physics::IgnoreLayerCollision(friendly, friendly, true);
    }
    if ((bits & Enum<GameStatus>::ToNumber(GameStatus::ON_COMBAT)) != 0) {
        Physics::IgnoreLayerCollision(friendly, friendly, false);
    }
}

}  // namespace sv
