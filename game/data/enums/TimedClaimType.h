#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Keys of the older timed-claim table, read once and migrated. The numbers are stored in saves and
// design data: never reorder.
SV_ENUM(TimedClaimType, std::int32_t, None, Bucks, AdBucks)

}  // namespace sv
