#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Kind of unit. The numbers are stored in saves and design data: never reorder.
SV_ENUM(UnitType, std::int32_t, BASE, FOOT_SOLIDER, TANK, BUNKER, STATIC, LIFE_SAVER, MOUNT,
        HELICOPTER, MINIGUN, CLUSTER_MARKER)

}  // namespace sv
