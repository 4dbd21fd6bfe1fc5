#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"

namespace sv {

// The capture-flag hint belongs to the levels past the tutorial ones, except the last section
// of the third level, which its own tutorial covers.
inline bool CaptureEnemyFlagHintApplies(IPlayerModel& player, const IRuntimeLevelDataModel& runtime) {
    const auto& level = runtime.runtimeLevelDataVo();
    const std::int32_t index = player.currentLevelIndex();
    return level != nullptr && index > 1 && !(index == 2 && level->isThisLastSection());
}

}  // namespace sv
