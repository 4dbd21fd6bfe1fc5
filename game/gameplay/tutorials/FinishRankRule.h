#pragma once

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"

namespace sv {

// The rank the level asks for before its last flag; negative when it asks for none.
inline std::int32_t RequiredRankToFinish(ILevelConfigDataModel& levels, IPlayerModel& player) {
    return levels.GetLevelCycled(player.GetIndexDynamic()).requiredRankToFinishLevel;
}

// The player may take the level's last flag as his rank stands.
inline bool HasRankToFinish(ILevelConfigDataModel& levels, IPlayerModel& player) {
    const std::int32_t required = RequiredRankToFinish(levels, player);
    return required < 0 || required == player.playerRankIndex();
}

}  // namespace sv
