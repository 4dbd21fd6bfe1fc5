#include "game/data/vo/WeaponVo.h"

#include <cmath>

namespace sv {

std::int32_t WeaponVo::GetDps() const {
    float dps = damageChance * static_cast<float>(damage) / fireDelay;
    if (damageRange > 0.0f) {
        const float factor = damageRange / 1.2f;
        dps = dps * (factor * factor);
    }
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(dps));
}

}  // namespace sv
