#pragma once

#include "game/data/vo/HqBuildingVo.h"
#include "game/gameplay/buildings/StrikeBuildingCommand.h"

namespace sv {

// From the second level on, the first tent's rise (or its replay at the level's start) gives
// the silo its first level for free, once the silo may show and be built.
class OverrideNukeBuildingLevelCommand : public StrikeBuildingCommand {
public:
    static constexpr std::int32_t kFromLevelIndex = 1;

    Inject<HqBuildingVo> hqBuildingVo{this};

    void Execute() override;
};

}  // namespace sv
