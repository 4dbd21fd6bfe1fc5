#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The shared game status, a flag set (there is no value 1). The numbers are stored in saves and
// design data: never reorder.
SV_ENUM(GameStatus, std::int32_t, None = 0, Blocked = 2, ON_IDLE = 4, ON_COMBAT = 8)

}  // namespace sv
