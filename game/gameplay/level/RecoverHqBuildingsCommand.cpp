#include "game/gameplay/level/RecoverHqBuildingsCommand.h"

#include <algorithm>

#include "game/gameplay/level/ResetHqBuildingsCommand.h"

namespace sv {

void RecoverHqBuildingsCommand::Execute() {
    if (const auto rankArea = hqModel->GetBuildingByType(BuildingType::RANK_AREA)) {
        rankArea->currencyVo.Clear();
        rankArea->buildingStatsVo.buildingLevel = RankReachedBefore(playerModel->GetIndexDynamic());
    }
    commandBinder->RunCommand<ResetHqBuildingsCommand>();
}

// A level that asks for no rank (-1) leaves the rank area at its first level.
std::int32_t RecoverHqBuildingsCommand::RankReachedBefore(std::int32_t levelIndex) {
    if (levelIndex <= 0) {
        return 0;
    }
    return std::max(0, levelConfig->GetLevelCycled(levelIndex - 1).requiredRankToFinishLevel);
}

}  // namespace sv
