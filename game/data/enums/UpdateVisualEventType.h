#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// What a visual refresh is about. The numbers are stored in saves and design data: never reorder.
SV_ENUM(UpdateVisualEventType, std::int32_t, None, Chest, Equipment, TimedClaim)

}  // namespace sv
