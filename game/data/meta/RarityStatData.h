#pragma once

#include "game/data/enums/ItemRarityType.h"
#include "game/data/meta/StatData.h"

namespace sv {

// A stat an item gives from a rarity on.
struct RarityStatData {
    ItemRarityType Rarity = ItemRarityType::None;
    StatData Data;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Data", Data);
    }
};

}  // namespace sv
