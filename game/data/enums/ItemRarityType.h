#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Equipment rarities, ordered by number. The numbers are stored in saves and design data: never
// reorder.
SV_ENUM(ItemRarityType, std::int32_t, None, Common, Uncommon, Rare, Epic, Legendary)

}  // namespace sv
