/*
 * Copies the rank area's level into the player's rank and unit level and offers it to the stored
 * maximum. All of this is written before the first signal, so listeners read the new rank.
 */
#include "game/gameplay/buildings/SyncPlayerRankWithRankAreaCommand.h"

#include "game/data/models/PlayerPrefHelper.h"

namespace sv {

void SyncPlayerRankWithRankAreaCommand::Execute() {
    const std::int32_t level = building->buildingStatsVo.buildingLevel;
    // An equal level stops here, so replaying the level signal raises no second rank-up.
    if (building->buildingType != BuildingType::RANK_AREA ||
        level == playerModel->playerRankIndex()) {
        return;
    }
    PlayerPrefHelper::TryToSetMaxRankAreaLevel(*playerPrefs, level);
    playerModel->SetPlayerRankIndex(level);
    const auto player = unitModel->GetPlayer();
    if (player) {
        player->unitStatsVo.unitLevel = level;
    }
    gameplaySignals->OnRankUpgraded.Dispatch();
    if (player) {
        modelSignals->OnUnitUpdated.Dispatch(player);
    }
    gameplaySignals->PlayRankUpgradedAnimation.Dispatch();
}

}  // namespace sv
