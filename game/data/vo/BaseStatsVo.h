#pragma once

#include <cstdint>
#include <vector>

namespace sv {

// Health of a unit or building.
class BaseStatsVo {
public:
    virtual ~BaseStatsVo() = default;

    // Maximum health per level.
    std::vector<std::int32_t> healthLevels;
    std::int32_t maxHealth = 0;
    std::int32_t _currentHealth = 0;
    bool isGod = false;
    bool isBoss = false;

    std::int32_t currentHealth() const { return _currentHealth; }
    void SetCurrentHealth(std::int32_t health) { _currentHealth = health; }
    // Current over maximum, dividing by 1 while the maximum is below 1.
    float healthRatio() const;
    bool isDead() const { return _currentHealth <= 0; }

    // Moves to the maximum of a level (the index clamped to the table) and refills by it;
    // an empty table changes nothing.
    void ApplyHealthLevel(std::int32_t index);
    void SetMaxHealth(std::int32_t health);
    void SetBaseHealth(std::int32_t health);
    void ApplyDamage(std::int32_t amount);
    void Heal(std::int32_t amount);
    // No bounds applied.
    void SetHealth(std::int32_t health) { _currentHealth = health; }

    template <class V>
    void Visit(V& v) {
        v("healthLevels", healthLevels);
        v("maxHealth", maxHealth);
        v("_currentHealth", _currentHealth);
        v("isGod", isGod);
        v("isBoss", isBoss);
    }

protected:
    // The entry at index clamped to [0, length - 1]; the table must not be empty.
    std::int32_t HealthLevelClamped(std::int32_t index) const;
};

}  // namespace sv
