#pragma once

#include <cstdint>

#include "platform/ioc/InjectionTraits.h"

namespace sv {

// How a fight ended: the dead of each side and whether the player's side won.
struct CombatStatisticsArgs {
    std::int32_t deadPlayerUnitCount = 0;
    std::int32_t deadEnemyUnitCount = 0;
    bool hasWon = false;
};

template <>
struct IsValueKind<CombatStatisticsArgs> : std::true_type {};

}  // namespace sv
