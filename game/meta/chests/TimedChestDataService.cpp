/*
 * Supplies what opening a chest needs: its budget, its rewards, the statistics of its origin and
 * the next chest waiting to be claimed. A caller takes the chest's index from the statistics,
 * tries TryGetHardcodedRewards, and on false falls back to GetChestRewards, which hands budget,
 * weights and RollRules to RollChestRewards. Both fill the caller's buffer and leave the claiming
 * to the caller. The statistics live in globalModel and the claim queue in iapModel.
 */
#include "game/meta/chests/TimedChestDataService.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace sv {

const TimedChestData* TimedChestDataService::FindChestData(TimedChestType type) {
    const std::vector<TimedChestData>& chests = GetChestConfig().Chests;
    const auto it = std::find_if(chests.begin(), chests.end(),
                                 [type](const TimedChestData& data) { return data.Type == type; });
    // Points into the config cached by Data, so it stays valid as long as this service does.
    return it == chests.end() ? nullptr : &*it;
}

bool TimedChestDataService::TryGetChestStats(ChestOpenPlace place, TimedChestStats& stats) {
    for (const TimedChestStats& held : globalModel->ChestStats()) {
        if (held.OpenPlace == place) {
            stats = held;
            return true;
        }
    }
    return false;
}

TimedChestStats TimedChestDataService::GetStats(ChestOpenPlace place) {
    TimedChestStats stats;
    if (TryGetChestStats(place, stats)) {
        return stats;
    }
    stats = TimedChestStats{};
    stats.OpenPlace = place;
    std::vector<TimedChestStats> all = globalModel->ChestStats();
    all.push_back(stats);
    // The list is copied, extended and set as a whole; CountAndRoll calls SaveChestStats
    // afterwards.
    globalModel->SetChestStats(std::move(all));
    return stats;
}

void TimedChestDataService::SetStats(const TimedChestStats& stats) {
    std::vector<TimedChestStats> all = globalModel->ChestStats();
    const auto it = std::find_if(all.begin(), all.end(), [&](const TimedChestStats& held) {
        return held.OpenPlace == stats.OpenPlace;
    });
    if (it == all.end()) {
        all.push_back(stats);
    } else {
        *it = stats;
    }
    globalModel->SetChestStats(std::move(all));
}

bool TimedChestDataService::TryGetHardcodedRewards(TimedChestType chest,
                                                   ChestOpenPlace hardcodedType,
                                                   std::int32_t currentIndex,
                                                   std::vector<ProductItem>& buffer) {
    const TimedChestHardcodedConfig* config = Data.GetHardcodedConfig(hardcodedType);
    if (!config) {
        return false;
    }
    const auto& entries = config->HardcodedRewards;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.Index == currentIndex && entry.Chest == chest;
    });
    if (it == entries.end()) {
        return false;
    }
    for (const ProductItem& reward : it->Rewards) {
        const std::optional<ItemRarityType> rarity = EquipmentRarityOf(reward);
        if (!rarity) {
            buffer.push_back(reward);
            continue;
        }
        // The file names only a rarity, so a concrete item is drawn and given the file's amount.
        // When no item comes back the reward is left out, and the result is still true, so no
        // weighted roll replaces it.
        if (std::optional<ProductItem> drawn = equipmentService->GetRandomEquipmentOfRarity(*rarity)) {
            drawn->Amount = reward.Amount;
            buffer.push_back(std::move(*drawn));
        }
    }
    return true;
}

bool TimedChestDataService::CanBeRewarded(const ProductItem& item) {
    switch (item.Type) {
        case ProductType::Storage:
            return !iapModel->HasStorageBoostPurchased();
        case ProductType::SilverTokenCache:
            return !iapModel->HasExtraTagPurchased();
        case ProductType::RemoveAds:
            // Refused for every player, whatever they own.
            return false;
        default:
            return true;
    }
}

ChestRollRules TimedChestDataService::RollRules() {
    // The lambdas capture this, so the rules must not outlive the service; GetChestRewards uses
    // them within one call.
    return ChestRollRules{
        [this](const ProductItem& reward) { return Data.GetRewardValue(reward); },
        [this](const ProductItem& reward) { return CanBeRewarded(reward); },
        [this](ItemRarityType rarity) {
            return equipmentService->GetRandomEquipmentOfRarity(rarity);
        }};
}

void TimedChestDataService::GetChestRewards(TimedChestType type,
                                            std::vector<ProductItem>& buffer) {
    const TimedChestData* chest = FindChestData(type);
    if (!chest) {
        Debug::LogError("No chest budget for " + Enum<TimedChestType>::ToString(type) +
                        "; nothing rolled");
        return;
    }
    RollChestRewards(chest->Value, Data.GetWeightConfig(type).Weights, RollRules(), *random,
                     buffer);
}

bool TimedChestDataService::TryPopChestQueue(std::pair<TimedChestType, ChestOpenPlace>& popped) {
    IIAPModel::ChestQueueMap& queue = iapModel->ChestQueue();
    for (auto& [place, chests] : queue) {
        if (chests.empty()) {
            continue;
        }
        popped = {chests.front(), place};
        // Removed from the model's own map through the reference, then saved. DrainQueue calls
        // this inside its transaction, so that the removal and the rewards are stored together.
        chests.erase(chests.begin());
        iapModel->SaveChestClaimQueue();
        return true;
    }
    popped = {TimedChestType::None, ChestOpenPlace::Regular};
    return false;
}

}  // namespace sv
