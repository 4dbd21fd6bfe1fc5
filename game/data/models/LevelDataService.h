#pragma once

#include <cstdint>
#include <optional>

#include "game/data/models/LevelRewardData.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The level rewards of "Data/Config/level_reward_data", read on first use and kept for the run.
class LevelDataService : public Injectable {
public:
    static constexpr const char* kPath = "Data/Config/level_reward_data";

    // Empty (logged) when the file is missing or broken.
    const LevelRewardData& levelRewardData();
    // The entry of the level, counting on from the start after the last one (and back from
    // the end before the first); an empty table is logged and gives no chest.
    LevelReward GetLevelRewardData(std::int32_t level);

private:
    std::optional<LevelRewardData> data_;
};

}  // namespace sv
