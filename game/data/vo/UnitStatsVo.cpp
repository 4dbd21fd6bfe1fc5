/*
 * Carries the damage a unit has taken over to its level's maximum health.
 */
#include "game/data/vo/UnitStatsVo.h"

namespace sv {

void UnitStatsVo::UpdateHealthLevel(std::int32_t previousMaxHealth) {
    if (healthLevels.empty()) {
        return;
    }
    maxHealth = HealthLevelClamped(unitLevel);
    // With an old maximum of 100, 70 health and a new maximum of 150, health becomes 120.
    _currentHealth = maxHealth + _currentHealth - previousMaxHealth;
}

}  // namespace sv
