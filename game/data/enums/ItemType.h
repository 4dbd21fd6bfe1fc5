#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Kinds of collectable item. The numbers are stored in saves and design data: never reorder.
SV_ENUM(ItemType, std::int32_t, NONE, DOG_TAG, AMMO)

}  // namespace sv
