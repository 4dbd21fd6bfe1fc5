#include "game/data/vo/WeaponVo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sv {

std::int32_t WeaponVo::GetDps() const {
    float dps = damageChance * static_cast<float>(damage) / fireDelay;
    if (damageRange > 0.0f) {
        const float factor = damageRange / 1.2f;
        dps = dps * (factor * factor);
    }
    // A weapon without a fire delay has no rate to show; 0 rather than an undefined number.
    if (!std::isfinite(dps)) {
        return 0;
    }
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(dps));
    return static_cast<std::int32_t>(std::clamp<double>(rounded,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace sv
