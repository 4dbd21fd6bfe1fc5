#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The currencies a wallet holds. The numbers are stored in saves and design data: never reorder.
SV_ENUM(CurrencyType, std::int32_t, DOG_TAG_GREY, DOG_TAG_YELLOW, AMMO)

}  // namespace sv
