/*
 * Validates the chest design data without stopping at the first fault. CheckChestData gathers the
 * known equipment ids, then reads each chest file through the same ReadChestFile the game uses and
 * passes the record to the checks. One FileProblems per file takes both the reader's faults and
 * the checks' own, and ReportAll hands them over before the next file starts. The reward values
 * are read before the weight files because CheckWeights looks up the weighted rewards in them.
 */
#include "game/meta/chests/TimedChestDataCheck.h"

#include <set>

#include "game/meta/chests/ChestRoll.h"
#include "game/meta/chests/TimedChestDatas.h"
#include "game/meta/equipment/EquipmentConfigReader.h"
#include "game/meta/equipment/EquipmentData.h"

namespace sv {
namespace {

// Inclusive upper bound; the message in CheckItem spells out the same 1000, so the two change
// together.
constexpr std::int64_t kMaxAmount = 1000;
// The order matters: CheckChestConfig compares entry i of the chest file with entry i here.
constexpr TimedChestType kChestTypes[] = {TimedChestType::Common, TimedChestType::Rare,
                                          TimedChestType::Epic};
constexpr ChestOpenPlace kPlaces[] = {ChestOpenPlace::Regular, ChestOpenPlace::Shop,
                                      ChestOpenPlace::SpecialOffer, ChestOpenPlace::Tutorial};

std::set<std::string> EquipmentIds() {
    std::set<std::string> ids;
    for (const EquipmentType slot : EquipmentData::kFileSlots) {
        for (const ItemData& item : ReadEquipmentConfig(EquipmentData::PathOf(slot)).config.Items) {
            ids.insert(item.ItemId);
        }
    }
    return ids;
}

// A filler no entitlement can take away.
bool AlwaysEligible(const ProductItem& reward) {
    // These three are the types TimedChestDataService::CanBeRewarded can refuse, so a type added
    // there belongs here too.
    return reward.Type != ProductType::Storage && reward.Type != ProductType::SilverTokenCache &&
           reward.Type != ProductType::RemoveAds;
}

void CheckItem(const ProductItem& item, const std::string& where,
               const std::set<std::string>& equipmentIds, FileProblems& problems) {
    if (item.Amount < 0 || item.Amount > kMaxAmount) {
        problems.Fatal(where + ".Amount", "amount " + std::to_string(item.Amount) +
                                              " is outside 0 to 1000");
    }
    // A rarity is drawn into a concrete item later, so only equipment that names no rarity must
    // match a known id.
    if (item.Type == ProductType::Equipment && !EquipmentRarityOf(item)) {
        const std::string id = item.StringTarget.value_or("");
        if (!equipmentIds.contains(id)) {
            problems.Fatal(where + ".StringTarget",
                           "\"" + id + "\" is neither a rarity nor an equipment id");
        }
    }
}

void CheckChestConfig(const std::vector<TimedChestData>& chests, FileProblems& problems) {
    for (std::size_t i = 0; i < std::size(kChestTypes); ++i) {
        const std::string where = "Chests[" + std::to_string(i) + "]";
        const std::string name = Enum<TimedChestType>::ToString(kChestTypes[i]);
        // A missing or misplaced entry gets one fault and no budget check. With Common and Epic
        // alone in the file, index 1 reports "expected Rare" and index 2, past the end, "expected
        // Epic".
        if (i >= chests.size() || chests[i].Type != kChestTypes[i]) {
            problems.Fatal(where + ".Type", "expected " + name);
            continue;
        }
        if (chests[i].Value <= 0) {
            problems.Fatal(where + ".Value", "a " + name + " chest needs a budget above 0");
        }
    }
}

void CheckWeights(const TimedChestWeightConfig& config, const TimedChestRewardConfig& values,
                  const std::set<std::string>& equipmentIds, FileProblems& problems) {
    bool hasFiller = false;
    for (std::size_t i = 0; i < config.Weights.size(); ++i) {
        const TimedChestWeightData& entry = config.Weights[i];
        const std::string where = "Weights[" + std::to_string(i) + "].Reward";
        CheckItem(entry.Reward, where, equipmentIds, problems);
        // One filler is enough, but its reward must be open to every player: a Storage filler does
        // not count, since a player who owns that boost is refused it.
        hasFiller = hasFiller || (entry.IsFiller() && AlwaysEligible(entry.Reward));
        bool valued = false;
        for (const TimedChestRewardData& value : values.Rewards) {
            // Stops at the first match, as GetRewardValue does: with values 0 and then 50 for the
            // same reward, the game uses 0, and so does this check.
            if (SameReward(value.Reward, entry.Reward)) {
                valued = value.Value > 0;
                break;
            }
        }
        // Weight 0 is exempt, which includes weights below -1 that ReadChestFile has already
        // turned into 0. A filler's -1 is not exempt and needs a value too.
        if (!valued && entry.Weight != 0) {
            problems.Fatal(where, Enum<ProductType>::ToString(entry.Reward.Type) +
                                      " has no value above 0 in the reward value file");
        }
    }
    if (!hasFiller) {
        problems.Fatal("Weights", "no filler (weight -1) that every player can get");
    }
}

}  // namespace

std::vector<std::string> CheckChestData() {
    // Set up before the first read, since its lines are what the function returns.
    ConfigProblems::Collector collector;
    const std::set<std::string> equipmentIds = EquipmentIds();

    FileProblems chestProblems(std::string(TimedChestDatas::CHEST_CONFIG_PATH) + ".json");
    CheckChestConfig(ReadChestFile<TimedChestConfig>(TimedChestDatas::CHEST_CONFIG_PATH,
                                                     chestProblems).Chests,
                     chestProblems);
    chestProblems.ReportAll();

    FileProblems valueProblems(std::string(TimedChestDatas::CHEST_REWARD_CONFIG_PATH) + ".json");
    const auto values = ReadChestFile<TimedChestRewardConfig>(
        TimedChestDatas::CHEST_REWARD_CONFIG_PATH, valueProblems);
    valueProblems.ReportAll();

    for (const TimedChestType type : kChestTypes) {
        const std::string_view path = TimedChestDatas::WeightPath(type);
        FileProblems problems(std::string(path) + ".json");
        CheckWeights(ReadChestFile<TimedChestWeightConfig>(path, problems), values, equipmentIds,
                     problems);
        problems.ReportAll();
    }
    for (const ChestOpenPlace place : kPlaces) {
        const std::string_view path = TimedChestDatas::HardcodedPath(place);
        FileProblems problems(std::string(path) + ".json");
        const auto config = ReadChestFile<TimedChestHardcodedConfig>(path, problems);
        for (std::size_t i = 0; i < config.HardcodedRewards.size(); ++i) {
            const auto& rewards = config.HardcodedRewards[i].Rewards;
            for (std::size_t r = 0; r < rewards.size(); ++r) {
                CheckItem(rewards[r],
                          "HardcodedRewards[" + std::to_string(i) + "].Rewards[" +
                              std::to_string(r) + "]",
                          equipmentIds, problems);
            }
        }
        problems.ReportAll();
    }
    return collector.lines();
}

}  // namespace sv
