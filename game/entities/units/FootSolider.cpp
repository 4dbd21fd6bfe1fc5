/*
 * Adds the same whole-number delta to each level's walking speed.
 */
#include "game/entities/units/FootSolider.h"

namespace sv {

void FootSolider::AddSpeedBoost(int delta) {
    for (float& levelSpeed : speedPerLevel) {
        levelSpeed += static_cast<float>(delta);
    }
}

}  // namespace sv
