#pragma once

#include <cstdint>
#include <vector>

#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"

namespace sv {

// One chest type: its reward budget in value points, minutes from slotting to unlock and
// minutes one rewarded ad cuts.
struct TimedChestData {
    TimedChestType Type = TimedChestType::None;
    std::int32_t Value = 0;
    std::int32_t OpenDuration = 0;
    std::int32_t AdReduction = 0;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Value", Value);
        v("OpenDuration", OpenDuration);
        v("AdReduction", AdReduction);
    }
};

struct TimedChestConfig {
    std::vector<TimedChestData> Chests;

    template <class V>
    void Visit(V& v) {
        v("Chests", Chests);
    }
};

// The fixed rewards of the Index-th opening (from 0) of one chest type from one origin.
struct TimedChestHardcodedReward {
    std::int32_t Index = 0;
    TimedChestType Chest = TimedChestType::None;
    std::vector<ProductItem> Rewards;

    template <class V>
    void Visit(V& v) {
        v("Index", Index);
        v("Chest", Chest);
        v("Rewards", Rewards);
    }
};

struct TimedChestHardcodedConfig {
    std::vector<TimedChestHardcodedReward> HardcodedRewards;

    template <class V>
    void Visit(V& v) {
        v("HardcodedRewards", HardcodedRewards);
    }
};

// The value points of one unit of a reward, found by its Type and Target.
struct TimedChestRewardData {
    ProductItem Reward;
    std::int32_t Value = 0;

    template <class V>
    void Visit(V& v) {
        v("Reward", Reward);
        v("Value", Value);
    }
};

struct TimedChestRewardConfig {
    std::vector<TimedChestRewardData> Rewards;

    template <class V>
    void Visit(V& v) {
        v("Rewards", Rewards);
    }
};

// A relative draw chance; kFillerWeight marks a reward that only spends the budget's rest.
struct TimedChestWeightData {
    static constexpr std::int32_t kFillerWeight = -1;

    ProductItem Reward;
    std::int32_t Weight = 0;

    bool IsFiller() const { return Weight == kFillerWeight; }

    template <class V>
    void Visit(V& v) {
        v("Reward", Reward);
        v("Weight", Weight);
    }
};

struct TimedChestWeightConfig {
    std::vector<TimedChestWeightData> Weights;

    template <class V>
    void Visit(V& v) {
        v("Weights", Weights);
    }
};

}  // namespace sv
