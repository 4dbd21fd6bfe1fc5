#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// What a purchase click buys. The numbers are stored in saves and design data: never reorder.
SV_ENUM(PurchaseType, std::int32_t, Shop, Offer)

}  // namespace sv
