#pragma once

#include <vector>

#include "game/data/enums/TimedChestType.h"

namespace sv {

// The chest a won level gives.
struct LevelReward {
    TimedChestType ChestReward = TimedChestType::None;

    template <class V>
    void Visit(V& v) {
        v("ChestReward", ChestReward);
    }
};

// The level rewards in level order; the table repeats after its last entry.
struct LevelRewardData {
    std::vector<LevelReward> LevelRewards;

    template <class V>
    void Visit(V& v) {
        v("LevelRewards", LevelRewards);
    }
};

}  // namespace sv
