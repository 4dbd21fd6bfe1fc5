#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Rideable mounts. The numbers are stored in saves and design data: never reorder.
SV_ENUM(MountType, std::int32_t, NONE, HORSE, MOTORCYCLE, JEEP, MOTORCYCLE_SINGLE, PLANE, MECH,
        MINI_GUN)

}  // namespace sv
