/*
 * Clears the ON_IDLE bit, raises the level's fight count and turns on collisions within the
 * friendly tank layer.
 */
#include "game/gameplay/combat/CombatStartedCommand.h"

#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace sv {

void CombatStartedCommand::Execute() {
    CombatStatus::Set(*gameModel, GameStatus::ON_IDLE, false);
    ++runtimeLevelDataModel->runtimeLevelDataVo()->combatCount;
    const int friendlyTank = LayerMask::NameToLayer(kFriendlyTankLayer);
    // NameToLayer gives -1 for an unknown name, which is no valid layer index.
    if (friendlyTank >= 0) {
        Physics::IgnoreLayerCollision(friendlyTank, friendlyTank, false);
    }
}

}  // namespace sv
