#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Kinds of upgrade in the upgrade configuration. The numbers are stored in saves and design data:
// never reorder.
SV_ENUM(UpgradeType, std::int32_t, NONE, UP_BUILD_MAX_LEVEL)

}  // namespace sv
