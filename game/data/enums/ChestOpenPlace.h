#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Where a chest comes from. The numbers are stored in saves and design data: never reorder.
SV_ENUM(ChestOpenPlace, std::int32_t, Regular, Shop, SpecialOffer, Tutorial)

}  // namespace sv
