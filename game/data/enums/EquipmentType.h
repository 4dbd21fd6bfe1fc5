#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The slot of an equipment item. The numbers are stored in saves and design data: never reorder.
SV_ENUM(EquipmentType, std::int32_t, None, Helmet, Armor, Belt, Boots, Aura, Ability, Weapon)

}  // namespace sv
