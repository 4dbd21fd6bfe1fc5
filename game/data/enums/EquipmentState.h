#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Whether an owned equipment item is worn. The numbers are stored in saves and design data: never
// reorder.
SV_ENUM(EquipmentState, std::int32_t, Inventory, Equipped)

}  // namespace sv
