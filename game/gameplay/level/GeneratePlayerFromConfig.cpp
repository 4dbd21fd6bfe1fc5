/*
 * Adds the player's unit to the unit model once, cloned from the configured template and placed
 * relative to the rank area. The headquarters must be loaded first, because the rank area comes
 * from it.
 */
#include "game/gameplay/level/GeneratePlayerFromConfig.h"

#include <stdexcept>

#include "game/data/ext/EntityVoExt.h"

namespace sv {

void GeneratePlayerFromConfig::Execute() {
    // Makes a second run harmless: no second player is added.
    if (unitModel->GetPlayer()) {
        return;
    }
    const PoolKey key = levelConfig->GetPlayerPoolKey();
    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(key));
    if (!templateVo) {
        throw std::runtime_error("No unit template for the player (" +
                                 Enum<PoolKey>::ToString(key) + ")");
    }
    const auto rankArea = hqModel->GetBuildingByType(BuildingType::RANK_AREA);
    if (!rankArea) {
        throw std::runtime_error("The headquarters has no rank area to stand the player at");
    }
    auto player = EntityVoExt::CloneNewInstance(templateVo, *entityIds);
    player->unitStatsVo.unitLevel = playerModel->playerRankIndex();
    // A rank area at (10, 0, 5) puts the player at (10, 0.5, 3).
    player->cachedPosition = rankArea->cachedPosition.ToVector3() + kOffsetFromRankArea;
    unitModel->AddUnit(player);
}

}  // namespace sv
