/*
 * Moves health between 0 and the current maximum. SetBaseHealth swaps the level table for a single
 * entry, ApplyHealthLevel picks an entry, and SetMaxHealth stores it and refills. Healing shares
 * the refill's clamped sum, while damage has its own floor at 0.
 */
#include "game/data/vo/BaseStatsVo.h"

#include <algorithm>

namespace sv {

namespace {
// Adds in 64 bits so the sum cannot overflow. A negative maximum counts as 0, because clamp
// requires a lower bound that is not above the upper one.
std::int32_t ClampedSum(std::int32_t current, std::int32_t add, std::int32_t max) {
    const std::int64_t sum = static_cast<std::int64_t>(current) + add;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::max(max, 0)));
}
}  // namespace

float BaseStatsVo::healthRatio() const {
    return static_cast<float>(_currentHealth) / static_cast<float>(maxHealth < 1 ? 1 : maxHealth);
}

std::int32_t BaseStatsVo::HealthLevelClamped(std::int32_t index) const {
    const auto last = static_cast<std::int32_t>(healthLevels.size()) - 1;
    return healthLevels[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void BaseStatsVo::ApplyHealthLevel(std::int32_t index) {
    if (healthLevels.empty()) {
        return;
    }
    SetMaxHealth(HealthLevelClamped(index));
}

void BaseStatsVo::SetMaxHealth(std::int32_t health) {
    maxHealth = health;
    // Adding the whole new maximum refills: 30 health with a new maximum of 100 makes 130, cut to
    // 100.
    _currentHealth = ClampedSum(_currentHealth, health, health);
}

void BaseStatsVo::SetBaseHealth(std::int32_t health) {
    healthLevels = {health};
    ApplyHealthLevel(0);
}

void BaseStatsVo::ApplyDamage(std::int32_t amount) {
    if (isGod) {
        return;
    }
    _currentHealth = static_cast<std::int32_t>(
        std::max<std::int64_t>(static_cast<std::int64_t>(_currentHealth) - amount, 0));
}

void BaseStatsVo::Heal(std::int32_t amount) {
    _currentHealth = ClampedSum(_currentHealth, amount, maxHealth);
}

}  // namespace sv
