/*
 * Sets the ON_IDLE bit whatever combatResult holds, keeping the other bits.
 */
#include "game/gameplay/combat/CombatFinishedCommand.h"

#include "game/gameplay/combat/CombatStatus.h"

namespace sv {

void CombatFinishedCommand::Execute() { CombatStatus::Set(*gameModel, GameStatus::ON_IDLE, true); }

}  // namespace sv
