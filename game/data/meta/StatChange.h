#pragma once

#include "game/data/enums/StatBoostType.h"

namespace sv {

// One change of one stat total.
struct StatChange {
    double Delta = 0.0;
    StatBoostType Type = StatBoostType::None;
};

}  // namespace sv
