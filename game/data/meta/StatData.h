#pragma once

#include "game/data/enums/StatBoostType.h"

namespace sv {

// An amount added to one stat total.
struct StatData {
    StatBoostType Stat = StatBoostType::None;
    double Value = 0.0;

    template <class V>
    void Visit(V& v) {
        v("Stat", Stat);
        v("Value", Value);
    }
};

}  // namespace sv
