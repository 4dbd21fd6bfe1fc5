#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/enums/ItemRarityType.h"
#include "game/data/meta/ProductItem.h"
#include "game/meta/chests/TimedChestConfig.h"
#include "platform/store/IRandom.h"

namespace sv {

// What one weighted roll reads besides the weights: each a plain function, so the roll itself
// depends on nothing but its arguments and the stream.
struct ChestRollRules {
    std::function<std::int32_t(const ProductItem&)> valueOf;
    std::function<bool(const ProductItem&)> canBeRewarded;
    // One random item of a rarity as a grant; nothing when the rarity has none.
    std::function<std::optional<ProductItem>(ItemRarityType)> drawEquipment;
};

// One entry of the cumulative table: [from, from + width).
struct ChestWeightRange {
    const TimedChestWeightData* entry = nullptr;
    std::int32_t from = 0;
    std::int32_t width = 0;
};

// The rarity an equipment reward stands for ("Common", ...); nothing for an item id or a
// number.
std::optional<ItemRarityType> EquipmentRarityOf(const ProductItem& reward);

// Spends `budget` on draws from the eligible weighted rewards while any is worth strictly less
// than the budget left, then the rest on one filler; appends the rewards to `buffer`.
void RollChestRewards(std::int32_t budget, const std::vector<TimedChestWeightData>& weights,
                      const ChestRollRules& rules, IRandom& random,
                      std::vector<ProductItem>& buffer);

// The steps of the roll.
std::int64_t FillWeightTable(const std::vector<const TimedChestWeightData*>& possible,
                             std::vector<ChestWeightRange>& table);
// The worth of the pick; the unit is merged into `result`.
std::int32_t AddPickedRewardFromWeight(const std::vector<ChestWeightRange>& table,
                                       std::int64_t number, const ChestRollRules& rules,
                                       std::vector<ProductItem>& result);
void RecalculatePossibleRewards(std::vector<const TimedChestWeightData*>& possible,
                                std::int64_t budgetLeft, const ChestRollRules& rules);
void FillWithFiller(const std::vector<const TimedChestWeightData*>& fillers,
                    std::int64_t budgetLeft, const ChestRollRules& rules, IRandom& random,
                    std::vector<ProductItem>& result);

}  // namespace sv
