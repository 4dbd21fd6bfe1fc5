/*
 * Loads the chest design files and answers lookups in them. An accessor picks a path, and Lazy
 * reads that file through ReadChestFile into an optional member at the first request; later
 * requests get the same object. CheckChestData calls ReadChestFile directly, which gives it the
 * faults without the cache. Returned references and pointers lead into the members, so they last
 * as long as the TimedChestDatas object.
 */
#include "game/meta/chests/TimedChestDatas.h"

#include <string>

#include "game/data/config/ConfigAssetLoader.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

// Keeps the filler mark and everything above it: -1 stays -1, while -2 becomes 0 with a warning.
void ClampWeights(TimedChestWeightConfig& config, FileProblems& problems) {
    for (std::size_t i = 0; i < config.Weights.size(); ++i) {
        TimedChestWeightData& entry = config.Weights[i];
        if (entry.Weight < TimedChestWeightData::kFillerWeight) {
            problems.Warn("Weights[" + std::to_string(i) + "].Weight",
                          "weight " + std::to_string(entry.Weight) + " is read as 0");
            entry.Weight = 0;
        }
    }
}

template <class TRecord>
const TRecord& Lazy(std::optional<TRecord>& held, std::string_view path) {
    if (!held) {
        FileProblems problems(std::string(path) + ".json");
        // The member is set even after a failed read; that is what prevents a second attempt and a
        // second report.
        held = ReadChestFile<TRecord>(path, problems);
        problems.ReportAll();
    }
    return *held;
}

}  // namespace

template <class TRecord>
TRecord ReadChestFile(std::string_view path, FileProblems& problems) {
    TRecord record;
    const std::optional<Json> json = detail::ReadConfigJson(path, problems);
    if (!json || !ReadConfigRecord(*json, record, problems)) {
        // A new record rather than the one at hand, which may be partly filled when
        // ReadConfigRecord fails.
        return TRecord{};
    }
    if constexpr (std::is_same_v<TRecord, TimedChestWeightConfig>) {
        ClampWeights(record, problems);
    }
    return record;
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here. A new record type needs its own line.
template TimedChestConfig ReadChestFile<TimedChestConfig>(std::string_view, FileProblems&);
template TimedChestRewardConfig ReadChestFile<TimedChestRewardConfig>(std::string_view,
                                                                      FileProblems&);
template TimedChestHardcodedConfig ReadChestFile<TimedChestHardcodedConfig>(std::string_view,
                                                                            FileProblems&);
template TimedChestWeightConfig ReadChestFile<TimedChestWeightConfig>(std::string_view,
                                                                      FileProblems&);

bool SameReward(const ProductItem& a, const ProductItem& b) {
    // Amount and StringTarget play no part, so rewards that differ only in those share one value.
    return a.Type == b.Type && a.Target == b.Target;
}

std::string_view TimedChestDatas::HardcodedPath(ChestOpenPlace place) {
    switch (place) {
        case ChestOpenPlace::Regular:
            return HARDCODED_CONFIG_PATH;
        case ChestOpenPlace::Shop:
            return HARDCODED_SHOP_CONFIG_PATH;
        case ChestOpenPlace::SpecialOffer:
            return HARDCODED_SPECIAL_OFFER_CONFIG_PATH;
        case ChestOpenPlace::Tutorial:
            return HARDCODED_TUTORIAL_CONFIG_PATH;
    }
    // Reached only by a value outside the cases above; GetHardcodedConfig takes the empty path as
    // no file.
    return {};
}

std::string_view TimedChestDatas::WeightPath(TimedChestType type) {
    switch (type) {
        case TimedChestType::Common:
            return COMMON_WEIGHT_CONFIG_PATH;
        case TimedChestType::Rare:
            return RARE_WEIGHT_CONFIG_PATH;
        case TimedChestType::Epic:
            return EPIC_WEIGHT_CONFIG_PATH;
        default:
            return {};
    }
}

const TimedChestConfig& TimedChestDatas::ChestConfig() {
    return Lazy(chestConfig_, CHEST_CONFIG_PATH);
}

const TimedChestRewardConfig& TimedChestDatas::ChestRewardConfig() {
    return Lazy(rewardConfig_, CHEST_REWARD_CONFIG_PATH);
}

const TimedChestHardcodedConfig* TimedChestDatas::GetHardcodedConfig(ChestOpenPlace place) {
    const std::string_view path = HardcodedPath(place);
    if (path.empty()) {
        Debug::LogError("Couldn't get hardcodedConfig for " +
                        Enum<ChestOpenPlace>::ToString(place) + " returning null");
        return nullptr;
    }
    // The enum value is the index, so the four places must be numbered 0 to 3.
    return &Lazy(hardcoded_[static_cast<int>(place)], path);
}

const TimedChestWeightConfig& TimedChestDatas::GetWeightConfig(TimedChestType type) {
    std::string_view path = WeightPath(type);
    if (path.empty()) {
        Debug::LogError("Weight Config for " + Enum<TimedChestType>::ToString(type) +
                        " chest is not Defined returning common config");
        // Switched together with the path, because the index below is derived from the type and
        // has to be Common's.
        type = TimedChestType::Common;
        path = COMMON_WEIGHT_CONFIG_PATH;
    }
    // Types 1 to 3 map to indexes 0 to 2.
    return Lazy(weights_[static_cast<int>(type) - 1], path);
}

std::int32_t TimedChestDatas::GetRewardValue(const ProductItem& reward) {
    const TimedChestRewardConfig& config = ChestRewardConfig();
    if (config.Rewards.empty()) {
        Debug::LogError("RewardsListIsNull");
        return 0;
    }
    for (const TimedChestRewardData& entry : config.Rewards) {
        if (SameReward(entry.Reward, reward)) {
            return entry.Value;
        }
    }
    Debug::LogError("Couldn't find Value in Rewards");
    return 0;
}

}  // namespace sv
