/*
 * Turns a chest's value budget into rewards by repeated weighted draws, then gives what is left to
 * one filler. Eligible entries are split into drawable ones and fillers; each draw picks a row of
 * a cumulative weight table, subtracts its worth and drops entries the remaining budget no longer
 * allows, after which the table is rebuilt. The random calls are made in a fixed order, so
 * changing that order changes the rewards a given stream yields.
 */
#include "game/meta/chests/ChestRoll.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Debug.h"

namespace sv {
namespace {

// Units match on type and both targets, so three draws of one item become a single line of Amount
// 3, placed where it was first drawn.
void MergeUnit(const ProductItem& unit, std::vector<ProductItem>& result) {
    for (ProductItem& held : result) {
        if (held.Type == unit.Type && held.Target == unit.Target &&
            held.StringTarget == unit.StringTarget) {
            held.Amount += unit.Amount;
            return;
        }
    }
    result.push_back(unit);
}

std::int32_t ToDraw(std::int64_t total) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<ItemRarityType> EquipmentRarityOf(const ProductItem& reward) {
    if (reward.Type != ProductType::Equipment || !reward.StringTarget) {
        return std::nullopt;
    }
    // When the text names no rarity the result is empty, and the pick grants the reward as
    // configured.
    return Enum<ItemRarityType>::Parse(*reward.StringTarget);
}

// Lays the weights end to end: 50, 0 and 30 give [0, 50), [50, 50) and [50, 80) with a total of
// 80. A number of 60 then falls in the third row, and the empty second row can never be picked.
std::int64_t FillWeightTable(const std::vector<const TimedChestWeightData*>& possible,
                             std::vector<ChestWeightRange>& table) {
    table.clear();
    std::int64_t total = 0;
    for (const TimedChestWeightData* entry : possible) {
        // Below 0 draws nothing; the sum stays within a draw.
        const std::int32_t width = std::max(entry->Weight, 0);
        table.push_back({entry, ToDraw(total), width});
        total = std::min<std::int64_t>(total + width, std::numeric_limits<std::int32_t>::max());
    }
    return total;
}

std::int32_t AddPickedRewardFromWeight(const std::vector<ChestWeightRange>& table,
                                       std::int64_t number, const ChestRollRules& rules,
                                       std::vector<ProductItem>& result) {
    for (const ChestWeightRange& range : table) {
        if (range.width < 1 || number < range.from || number >= range.from + range.width) {
            continue;
        }
        const ProductItem& configured = range.entry->Reward;
        // The worth comes from the configured reward, not from the item drawn for it, so every
        // item of a rarity costs the budget the same.
        const std::int32_t worth = rules.valueOf(configured);
        ProductItem unit = configured;
        unit.Amount = 1;
        if (const std::optional<ItemRarityType> rarity = EquipmentRarityOf(configured)) {
            const std::optional<ProductItem> drawn = rules.drawEquipment(*rarity);
            if (!drawn) {
                // The budget is spent all the same, so the roll still ends.
                return worth;
            }
            unit = *drawn;
            unit.Amount = 1;
        }
        MergeUnit(unit, result);
        return worth;
    }
    // No row holds the number, so nothing is granted and nothing spent.
    return 0;
}

void RecalculatePossibleRewards(std::vector<const TimedChestWeightData*>& possible,
                                std::int64_t budgetLeft, const ChestRollRules& rules) {
    // Walks backwards so that an erase shifts only entries already checked.
    for (std::size_t i = possible.size(); i-- > 0;) {
        const std::int32_t value = rules.valueOf(possible[i]->Reward);
        // A worth of 0 would never shrink the budget. With 70 points left an entry worth 70 goes
        // too and one worth 69 stays, which leaves at least 1 point for the filler.
        if (value == 0 || value >= budgetLeft) {
            possible.erase(possible.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void FillWithFiller(const std::vector<const TimedChestWeightData*>& fillers,
                    std::int64_t budgetLeft, const ChestRollRules& rules, IRandom& random,
                    std::vector<ProductItem>& result) {
    if (budgetLeft < 1) {
        return;
    }
    if (fillers.empty()) {
        Debug::LogWarning("Chest roll has no eligible filler; " + std::to_string(budgetLeft) +
                          " value points left unspent");
        return;
    }
    // Fillers are equally likely, as their weight is only a marker. No random number is used when
    // the budget is spent or no filler exists.
    const std::int32_t pick = random.Range(0, static_cast<std::int32_t>(fillers.size()));
    const ProductItem& configured = fillers[static_cast<std::size_t>(pick)]->Reward;
    const std::int32_t value = rules.valueOf(configured);
    // Whole units only: 25 points at 10 each give 2, and the other 5 are lost. A filler without a
    // positive value is still added, with Amount 0.
    ProductItem filler{configured.Type, value > 0 ? budgetLeft / value : 0, configured.Target,
                       configured.StringTarget};
    result.push_back(std::move(filler));
}

void RollChestRewards(std::int32_t budget, const std::vector<TimedChestWeightData>& weights,
                      const ChestRollRules& rules, IRandom& random,
                      std::vector<ProductItem>& buffer) {
    // These point into `weights`, which must stay unchanged during the roll.
    std::vector<const TimedChestWeightData*> possible;
    std::vector<const TimedChestWeightData*> fillers;
    for (const TimedChestWeightData& entry : weights) {
        if (!rules.canBeRewarded(entry.Reward)) {
            continue;
        }
        (entry.IsFiller() ? fillers : possible).push_back(&entry);
    }
    std::vector<ChestWeightRange> table;
    std::vector<ProductItem> result;
    std::int64_t budgetLeft = budget;
    std::int64_t total = FillWeightTable(possible, table);
    // No weight left to draw from: nothing could shrink the budget, so the filler takes it.
    while (budgetLeft > 0 && total > 0) {
        const std::int64_t number = random.Range(0, ToDraw(total));
        budgetLeft -= AddPickedRewardFromWeight(table, number, rules, result);
        // The filter follows each draw, so the first draw is made from all eligible entries that
        // are not fillers.
        RecalculatePossibleRewards(possible, budgetLeft, rules);
        if (possible.empty()) {
            break;
        }
        total = FillWeightTable(possible, table);
    }
    FillWithFiller(fillers, budgetLeft, rules, random, result);
    // Merging happened within this roll only; rewards already in the buffer keep their own lines.
    buffer.insert(buffer.end(), result.begin(), result.end());
}

}  // namespace sv
