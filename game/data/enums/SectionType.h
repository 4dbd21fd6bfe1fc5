#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The lobby's sections, one footer tab each. The numbers are stored in saves and design data:
// never reorder.
SV_ENUM(SectionType, std::int32_t, Shop, Equipment, Campaign, Army, Leaderboard)

}  // namespace sv
