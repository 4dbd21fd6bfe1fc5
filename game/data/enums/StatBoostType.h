#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// One per total of the equipment stat boosts. The numbers are stored in saves and design data:
// never reorder.
SV_ENUM(StatBoostType, std::int32_t, None, HealthRegen, Health, Speed, Attack, TroopHealthAura,
        TroopDamageAura, TroopSpeedAura, AuraRange, Range)

}  // namespace sv
