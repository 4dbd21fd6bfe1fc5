/*
 * Writes the player's place near the rank area into his record first, then applies the record to
 * his scene object if he has one.
 */
#include "game/gameplay/level/SetPlayerPositionOnHqCommand.h"

#include "game/data/models/PlayerPrefHelper.h"

namespace sv {

void SetPlayerPositionOnHqCommand::Execute() {
    const auto player = unitModel->GetPlayer();
    if (!player) {
        return;
    }
    if (PlayerPrefHelper::IsBossLevelActive(*playerPrefs) &&
        player->unitStatsVo.currentHealth() <= 0) {
        return;
    }
    // Without a rank area the cached position stays as it was and is still applied below.
    if (const auto rankArea = hqModel->GetBuildingByType(BuildingType::RANK_AREA)) {
        player->cachedPosition = rankArea->cachedPosition.ToVector3() + kOffsetFromRankArea;
    }
    if (player->gameObjectRef) {
        player->ApplyCachedTransformFromVo();
    }
}

}  // namespace sv
