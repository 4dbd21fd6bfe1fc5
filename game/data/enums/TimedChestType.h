#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The chest kinds. The numbers are stored in saves and design data: never reorder.
SV_ENUM(TimedChestType, std::int32_t, None, Common, Rare, Epic)

}  // namespace sv
