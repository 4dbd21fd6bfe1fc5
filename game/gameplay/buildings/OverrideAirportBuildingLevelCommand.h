#pragma once

#include "game/data/vo/HqBuildingVo.h"
#include "game/gameplay/buildings/StrikeBuildingCommand.h"

namespace sv {

// From the third level on, the first tent's rise (or its replay at the level's start) gives
// the airport its first level and a plane for free, once the airport may show and be built.
class OverrideAirportBuildingLevelCommand : public StrikeBuildingCommand {
public:
    static constexpr std::int32_t kFromLevelIndex = 2;

    Inject<HqBuildingVo> hqBuildingVo{this};

    void Execute() override;
};

}  // namespace sv
