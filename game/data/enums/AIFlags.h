#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// A unit's AI switches, a flag set (there are no values 1 and 2). The numbers are stored in saves
// and design data: never reorder.
SV_ENUM(AIFlags, std::int32_t, CAN_MOVE = 4, CAN_AIM = 8, CAN_ATTACK = 16,
        CAN_ATTACK_WHILE_MOVING = 32, CAN_MOVE_FOR_COMBAT = 64)

}  // namespace sv
