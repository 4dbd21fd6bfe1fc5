#pragma once

#include "game/data/vo/BaseStatsVo.h"

namespace sv {

class UnitStatsVo : public BaseStatsVo {
public:
    std::int32_t unitLevel = 0;
    // True only for the player's own soldier.
    bool isControlledByPlayer = false;
    float detectRange = 15.0f;
    // Taken off detectRange when the unit looks for targets.
    float randomOffset = 0.0f;

    // Moves to the maximum of the unit's level keeping the damage already taken (no clamp).
    void UpdateHealthLevel(std::int32_t previousMaxHealth);

    template <class V>
    void Visit(V& v) {
        BaseStatsVo::Visit(v);
        v("unitLevel", unitLevel);
        v("isControlledByPlayer", isControlledByPlayer);
        v("detectRange", detectRange);
        v("randomOffset", randomOffset);
    }
};

}  // namespace sv
