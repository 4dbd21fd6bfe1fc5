#pragma once

#include <vector>

#include "game/data/enums/ItemRarityType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/data/meta/EquipmentAddress.h"

namespace sv {

// The view records the equipment windows are built from.

// A cell of the inventory grid.
struct InventoryItemData {
    EquipmentAddress Address;
};

// A worn item's slot cell.
struct SlotItemData {
    EquipmentAddress Address;
};

// One rarity line of the item detail window.
struct RarityStatViewData {
    ItemRarityType Rarity = ItemRarityType::None;
    // The owned copy's rarity is below the line's.
    bool Locked = false;
    StatBoostType Stat = StatBoostType::None;
    double Value = 0.0;
};

// The item detail window of one owned item.
struct InventoryViewWindowData {
    EquipmentAddress Address;
    StatBoostType BaseStat = StatBoostType::None;
    double BaseStatCount = 0.0;
    bool Equipped = false;
    std::vector<RarityStatViewData> RarityStatDatas;
};

}  // namespace sv
