/*
 * Derives the storage box's level from its unlock record, the player's rank and the level index,
 * without a price, and sends a refresh only when the number changes.
 */
#include "game/gameplay/buildings/SyncStorageLevelWithPlayerRankCommand.h"

namespace sv {

std::int32_t SyncStorageLevelWithPlayerRankCommand::GrantedLevel(const UnlockConfig& config,
                                                                 std::int32_t rank,
                                                                 std::int32_t levelIndex,
                                                                 std::int32_t current) {
    std::int32_t level = current;
    const auto& ranks = config.buildingLevelsUnlockRank;
    const auto& enabled = config.buildingLevelsEnabledLevel;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // The scan never stops early, so a later match wins over gaps. With unlock ranks {0, 2,
        // 4}, enabled entries {5, 5, 1}, rank 4 and level index 3, entries 0 and 1 match, entry 2
        // fails as 1 < 3, and the result is 1.
        if (rank >= ranks[i] && i < enabled.size() && enabled[i] >= levelIndex) {
            level = static_cast<std::int32_t>(i);
        }
    }
    return level;
}

void SyncStorageLevelWithPlayerRankCommand::Execute() {
    const auto storage = runtimeHqModel->GetBuildingByType(BuildingType::STORAGE_BOX);
    if (!storage) {
        return;
    }
    std::int32_t& level = storage->buildingStatsVo.buildingLevel;
    const std::int32_t before = level;
    level = GrantedLevel(unlockConfig->GetRequirements(storage->name),
                         playerModel->playerRankIndex(), playerModel->currentLevelIndex(), before);
    if (level != before) {
        modelSignals->OnHqBuildingUpdated.Dispatch(storage);
    }
}

}  // namespace sv
