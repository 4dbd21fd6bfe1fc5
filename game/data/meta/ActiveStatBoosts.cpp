/*
 * Keeps running stat totals by adding and subtracting what items contribute. The item-level calls
 * walk an item's base stat and the rarity stats it qualifies for, and hand each to AddStat or
 * RemoveStat, which find the field to change through Total. The signed changes that come back are
 * dropped or merged into the caller's buffer. No record is kept of which items were added, so a
 * removal must use the same config and rarity as the addition to undo it.
 */
#include "game/data/meta/ActiveStatBoosts.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Debug.h"

namespace sv {

// The one mapping from stat type to field, shared by adding, removing and reading, so a new stat
// needs a case here. The pointer aims into this object: writing through it changes the total
// itself.
double* ActiveStatBoosts::Total(StatBoostType type) {
    switch (type) {
        case StatBoostType::HealthRegen:
            return &HealthRegen;
        case StatBoostType::Health:
            return &Health;
        case StatBoostType::Speed:
            return &Speed;
        case StatBoostType::Attack:
            return &Attack;
        case StatBoostType::TroopHealthAura:
            return &TroopHealthAura;
        case StatBoostType::TroopDamageAura:
            return &TroopDamageAura;
        case StatBoostType::TroopSpeedAura:
            return &TroopSpeedAura;
        case StatBoostType::AuraRange:
            return &AuraRange;
        case StatBoostType::Range:
            return &Range;
        default:
            return nullptr;
    }
}

StatChange ActiveStatBoosts::AddStat(StatBoostType type, double value) {
    if (double* total = Total(type)) {
        *total += value;
    } else {
        Debug::LogError(fmt::format("No Stat Type {0} defined cant add value",
                                    Enum<StatBoostType>::ToString(type)));
    }
    return {value, type};
}

// The returned delta is negated: removing 5 gives -5, which turns a buffered +8 of the same stat
// into +3.
StatChange ActiveStatBoosts::RemoveStat(StatBoostType type, double value) {
    if (double* total = Total(type)) {
        *total -= value;
    } else {
        Debug::LogError(fmt::format("No Stat Type {0} defined cant remove value",
                                    Enum<StatBoostType>::ToString(type)));
    }
    return {-value, type};
}

template <class Apply>
void ActiveStatBoosts::ForEachStat(const ItemData& config, ItemRarityType rarity, Apply apply) {
    // Applied whatever its own Rarity says; only the further stats are filtered.
    apply(config.Base);
    for (const RarityStatData& stat : config.RarityStats) {
        // Compares the enum's numbers, so they must rise with rarity: for an item at number 3,
        // stats at 1, 2 and 3 apply and one at 4 does not.
        if (static_cast<std::int32_t>(stat.Rarity) <= static_cast<std::int32_t>(rarity)) {
            apply(stat);
        }
    }
}

void ActiveStatBoosts::AddStats(const ItemData& config, ItemRarityType itemRarity) {
    ForEachStat(config, itemRarity, [this](const RarityStatData& stat) { AddStat(stat); });
}

void ActiveStatBoosts::AddStats(std::vector<StatChange>& buffer, const ItemData& config,
                                ItemRarityType itemRarity) {
    ForEachStat(config, itemRarity,
                [&](const RarityStatData& stat) { MergeStats(buffer, AddStat(stat)); });
}

void ActiveStatBoosts::RemoveStats(std::vector<StatChange>& buffer, const ItemData& config,
                                   ItemRarityType itemRarity) {
    ForEachStat(config, itemRarity,
                [&](const RarityStatData& stat) { MergeStats(buffer, RemoveStat(stat)); });
}

void ActiveStatBoosts::MergeStats(std::vector<StatChange>& buffer, const StatChange& change) {
    const auto it = std::find_if(buffer.begin(), buffer.end(), [&](const StatChange& entry) {
        return entry.Type == change.Type;
    });
    if (it != buffer.end()) {
        // Changes that cancel out leave an entry with delta 0 in the buffer; it is not erased.
        it->Delta += change.Delta;
    } else {
        buffer.push_back(change);
    }
}

double ActiveStatBoosts::GetBoostType(StatBoostType type) const {
    if (const double* total = const_cast<ActiveStatBoosts*>(this)->Total(type)) {
        return *total;
    }
    Debug::LogError(
        fmt::format("No Stat Type {0} returning 0", Enum<StatBoostType>::ToString(type)));
    return 0.0;
}

}  // namespace sv
