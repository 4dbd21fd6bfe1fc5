/*
 * Holds what one spawner choice produces and how often, with a Visit that hands each field to a
 * visitor together with its name.
 */
#pragma once

#include <vector>

#include "game/data/enums/PoolKey.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/UnitBoost.h"

namespace sv {

// One selectable unit choice of a spawner level.
struct SpawnerUnitData {
    PoolKey unitKey = PoolKey::None;
    std::int32_t overrideUnitLevel = 0;
    WeaponType overrideWeaponType = WeaponType::NONE;
    // Seconds.
    float spawnInterval = 0.0f;
    std::vector<UnitBoost> unitBoost;

    template <class V>
    void Visit(V& v) {
        // Fields go in as non-const lvalues, so a visitor can fill them as well as read them.
        v("unitKey", unitKey);
        v("overrideUnitLevel", overrideUnitLevel);
        v("overrideWeaponType", overrideWeaponType);
        v("spawnInterval", spawnInterval);
        v("unitBoost", unitBoost);
    }
};

}  // namespace sv
