#pragma once

#include <vector>

#include "game/data/meta/ItemData.h"

namespace sv {

// One equipment definition file.
struct EquipmentItemConfig {
    std::vector<ItemData> Items;

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
    }
};

}  // namespace sv
