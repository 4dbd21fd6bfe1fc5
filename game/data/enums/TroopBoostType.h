#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// What a unit boost adds to. The numbers are stored in saves and design data: never reorder.
SV_ENUM(TroopBoostType, std::int32_t, NONE, SPAWN_INTERVAL, HEALTH, FIRE_DELAY, DAMAGE_CHANCE,
        DAMAGE_RANGE, SHOOT_RANGE, SPEED, DAMAGE)

}  // namespace sv
