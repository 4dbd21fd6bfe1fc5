#pragma once

#include <vector>

#include "game/data/enums/ItemRarityType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/data/meta/ItemData.h"
#include "game/data/meta/StatChange.h"

namespace sv {

// The nine running totals of the equipped items. One instance is handed to the battlefield by
// reference, so it always sees the current totals.
class ActiveStatBoosts {
public:
    double HealthRegen = 0.0;
    double Health = 0.0;
    double Speed = 0.0;
    double Attack = 0.0;
    double TroopHealthAura = 0.0;
    double TroopDamageAura = 0.0;
    double TroopSpeedAura = 0.0;
    double AuraRange = 0.0;
    double Range = 0.0;

    // A type outside 1..9 changes nothing and logs an error; the change is returned anyway.
    StatChange AddStat(StatBoostType type, double value);
    StatChange AddStat(const StatData& data) { return AddStat(data.Stat, data.Value); }
    StatChange AddStat(const RarityStatData& data) { return AddStat(data.Data); }
    StatChange RemoveStat(StatBoostType type, double value);
    StatChange RemoveStat(const StatData& data) { return RemoveStat(data.Stat, data.Value); }
    StatChange RemoveStat(const RarityStatData& data) { return RemoveStat(data.Data); }

    // An item's contribution at a rarity: its base stat, then each rarity stat up to it.
    void AddStats(const ItemData& config, ItemRarityType itemRarity);
    void AddStats(std::vector<StatChange>& buffer, const ItemData& config,
                  ItemRarityType itemRarity);
    void RemoveStats(std::vector<StatChange>& buffer, const ItemData& config,
                     ItemRarityType itemRarity);
    // Adds the change to the entry of its type, or appends it.
    static void MergeStats(std::vector<StatChange>& buffer, const StatChange& change);

    // The total of one stat; 0 and an error for any other type.
    double GetBoostType(StatBoostType type) const;

private:
    double* Total(StatBoostType type);
    template <class Apply>
    static void ForEachStat(const ItemData& config, ItemRarityType rarity, Apply apply);
};

}  // namespace sv
