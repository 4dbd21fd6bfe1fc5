#pragma once

#include <string>

#include "game/data/enums/TroopBoostType.h"

namespace sv {

// An additive unit modifier, applied and removed by the combat unit.
struct UnitBoost {
    TroopBoostType boostType = TroopBoostType::NONE;
    float boostValue = 0.0f;
    std::string boostIcon;

    static UnitBoost BasicUnitBoost(TroopBoostType type, double value) {
        return {type, static_cast<float>(value), {}};
    }

    template <class V>
    void Visit(V& v) {
        v("boostType", boostType);
        v("boostValue", boostValue);
        v("boostIcon", boostIcon);
    }
};

}  // namespace sv
