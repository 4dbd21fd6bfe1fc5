#pragma once

#include <cstdint>

#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"

namespace sv {

// A level's section as the analytics name it: level 0, section 0 is 1001; section 2 of level 4
// is 5003.
struct SectionId {
    static std::int32_t Of(std::int32_t levelIndex, std::int32_t sectionIndex) {
        return levelIndex * 1000 + 1001 + sectionIndex;
    }
    // The section the player is in now.
    static std::int32_t Current(IPlayerModel& player, const IRuntimeLevelDataModel& levelData) {
        return Of(player.currentLevelIndex(), levelData.runtimeLevelDataVo()->currentSectionIndex);
    }
};

}  // namespace sv
