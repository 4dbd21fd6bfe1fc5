#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/EquipmentState.h"
#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"

namespace sv {

// One owned equipment item, an element of the saved inventory.
struct EquipmentAddress {
    EquipmentType Type = EquipmentType::None;
    ItemRarityType Rarity = ItemRarityType::None;
    std::string ItemId;
    // Its position in the inventory, fixed when it is appended.
    std::int32_t Index = 0;
    EquipmentState State = EquipmentState::Inventory;
    std::int32_t Level = 0;

    bool operator==(const EquipmentAddress&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Rarity", Rarity);
        v("ItemId", ItemId);
        v("Index", Index);
        v("State", State);
        v("Level", Level);
    }
};

}  // namespace sv
