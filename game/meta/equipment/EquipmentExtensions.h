#pragma once

#include <vector>

#include "game/data/enums/EquipmentType.h"
#include "game/data/meta/ItemData.h"
#include "game/data/utils/StringHash.h"

namespace sv {

// The slot of every item id, filled once by the equipment service's start-up and read by the
// grants of equipment and the item icons. A fresh engine starts with an empty table.
class EquipmentExtensions {
public:
    // Records each item's id with its current Type; a later entry of an id wins.
    static void UpdateDictionary(const std::vector<ItemData>& items);
    // None, with an error, for an id the table does not hold.
    static EquipmentType GetEquipmentTypeFromId(const StringHash& id);
};

}  // namespace sv
