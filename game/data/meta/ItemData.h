#pragma once

#include <string>
#include <vector>

#include "game/data/enums/EquipmentType.h"
#include "game/data/meta/RarityStatData.h"

namespace sv {

// One equipment item definition of the design data.
struct ItemData {
    std::string ItemId;
    // The stat the item always gives.
    RarityStatData Base;
    // Further stats, each from its rarity on; may be empty.
    std::vector<RarityStatData> RarityStats;
    // Stamped with the slot of the file the item stands in.
    EquipmentType Type = EquipmentType::None;

    template <class V>
    void Visit(V& v) {
        v("ItemId", ItemId);
        v("Base", Base);
        v("RarityStats", RarityStats);
        v("Type", Type);
    }
};

}  // namespace sv
