#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/config/ConfigProblems.h"
#include "game/data/enums/ChestOpenPlace.h"
#include "game/meta/chests/TimedChestConfig.h"

namespace sv {

// The nine chest design files, each read on its first use and kept for the run. A file that is
// missing or broken reads as empty, its fault logged once.
class TimedChestDatas {
public:
    static constexpr std::string_view CHEST_CONFIG_PATH = "Data/Config/Chest/chest_config";
    static constexpr std::string_view HARDCODED_CONFIG_PATH =
        "Data/Config/Chest/chest_hardcoded_config";
    static constexpr std::string_view HARDCODED_SHOP_CONFIG_PATH =
        "Data/Config/Chest/chest_hardcoded_shop_config";
    static constexpr std::string_view HARDCODED_SPECIAL_OFFER_CONFIG_PATH =
        "Data/Config/Chest/chest_hardcoded_offer_config";
    static constexpr std::string_view HARDCODED_TUTORIAL_CONFIG_PATH =
        "Data/Config/Chest/chest_hardcoded_tutorial_config";
    static constexpr std::string_view CHEST_REWARD_CONFIG_PATH =
        "Data/Config/Chest/chest_reward_config";
    static constexpr std::string_view COMMON_WEIGHT_CONFIG_PATH =
        "Data/Config/Chest/common_weight_config";
    static constexpr std::string_view RARE_WEIGHT_CONFIG_PATH =
        "Data/Config/Chest/rare_weight_config";
    static constexpr std::string_view EPIC_WEIGHT_CONFIG_PATH =
        "Data/Config/Chest/epic_weight_config";

    const TimedChestConfig& ChestConfig();
    const TimedChestRewardConfig& ChestRewardConfig();
    // Null, logged, for an origin outside the four.
    const TimedChestHardcodedConfig* GetHardcodedConfig(ChestOpenPlace place);
    // The Common file, logged, for a type outside the three.
    const TimedChestWeightConfig& GetWeightConfig(TimedChestType type);
    // The value of the first entry of the same Type and Target; 0, logged, when none.
    std::int32_t GetRewardValue(const ProductItem& reward);

    // The file of an origin or a type; empty when there is none.
    static std::string_view HardcodedPath(ChestOpenPlace place);
    static std::string_view WeightPath(TimedChestType type);

private:
    std::optional<TimedChestConfig> chestConfig_;
    std::optional<TimedChestRewardConfig> rewardConfig_;
    std::optional<TimedChestHardcodedConfig> hardcoded_[4];
    std::optional<TimedChestWeightConfig> weights_[3];
};

// Reads one chest file; faults go to `problems`. A weight below the filler mark is read as 0.
template <class TRecord>
TRecord ReadChestFile(std::string_view path, FileProblems& problems);

bool SameReward(const ProductItem& a, const ProductItem& b);

}  // namespace sv
