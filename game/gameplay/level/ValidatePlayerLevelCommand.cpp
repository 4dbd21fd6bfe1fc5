/*
 * Compares the player's rank with the one his progress calls for and, on a mismatch, rewrites the
 * rank area's level and announces it. Past the first level the target comes from the level before;
 * on the first level it is 0.
 */
#include "game/gameplay/level/ValidatePlayerLevelCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

void ValidatePlayerLevelCommand::Execute() {
    const auto rankArea = hqModel->GetBuildingByType(BuildingType::RANK_AREA);
    if (!rankArea) {
        Debug::LogError("The headquarters has no rank area: the rank is not validated");
        return;
    }
    if (playerModel->currentLevelIndex() != 0) {
        AlignWithPreviousLevel(rankArea);
    } else if (playerModel->playerRankIndex() != 0) {
        ResetToFirstRank(rankArea);
    }
}

void ValidatePlayerLevelCommand::AlignWithPreviousLevel(
    const std::shared_ptr<HqBuildingVo>& rankArea) {
    const std::int32_t required =
        levelConfig->GetLevelCycled(playerModel->GetIndexDynamic() - 1).requiredRankToFinishLevel;
    // A negative requirement leaves the rank alone, and a matching rank needs no signals.
    if (required < 0 || required == playerModel->playerRankIndex()) {
        return;
    }
    // The rank drops to -1 before the signals go out, below any level written here, so listeners
    // find it different from the building's level.
    playerModel->SetPlayerRankIndex(-1);
    rankArea->buildingStatsVo.buildingLevel = required;
    modelSignals->OnHqBuildingLevelUpdated.Dispatch(rankArea);
    gameplaySignals->OnRankUpgraded.Dispatch();
}

// The reverse order of the branch above.
void ValidatePlayerLevelCommand::ResetToFirstRank(const std::shared_ptr<HqBuildingVo>& rankArea) {
    playerModel->SetPlayerRankIndex(-1);
    rankArea->buildingStatsVo.buildingLevel = 0;
    gameplaySignals->OnRankUpgraded.Dispatch();
    modelSignals->OnHqBuildingLevelUpdated.Dispatch(rankArea);
}

}  // namespace sv
