/*
 * Derives the maximum health of the first boss in the unit list from the player's rank.
 */
#include "game/gameplay/combat/BossHealthOverrideCommand.h"

namespace sv {

void BossHealthOverrideCommand::Execute() {
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && unit->unitStatsVo.isBoss) {
            const double health = (playerModel->playerRankIndex() + 1) * kHealthPerRank;
            // The cast drops the fraction: rank index 0 gives 937.5, stored as 937.
            unit->unitStatsVo.SetMaxHealth(static_cast<std::int32_t>(health));
            return;
        }
    }
}

}  // namespace sv
