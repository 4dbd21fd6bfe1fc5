#pragma once

#include <cstdint>

#include "game/data/enums/PoolKey.h"
#include "game/data/enums/WeaponType.h"

namespace sv {

// One row of the weapon configuration. Every weapon of one type holds the configuration's own
// record (shared), so a weapon-stat boost reaches them all.
class WeaponVo {
public:
    WeaponType weaponType = WeaponType::NONE;
    PoolKey bulletKey = PoolKey::None;
    float damageChance = 0.0f;
    float fireDelay = 0.0f;
    std::int32_t damage = 0;
    float projectileSpeed = 0.0f;
    float damageRange = 0.0f;
    float shootRange = 0.0f;
    float randRangOffsetMin = 0.0f;
    float randRangOffsetMax = 0.0f;
    bool useArc = false;

    // Damage per second as the army and equipment screens show it, rounded half to even.
    std::int32_t GetDps() const;

    template <class V>
    void Visit(V& v) {
        v("weaponType", weaponType);
        v("bulletKey", bulletKey);
        v("damageChance", damageChance);
        v("fireDelay", fireDelay);
        v("damage", damage);
        v("projectileSpeed", projectileSpeed);
        v("damageRange", damageRange);
        v("shootRange", shootRange);
        v("randRangOffsetMin", randRangOffsetMin);
        v("randRangOffsetMax", randRangOffsetMax);
        v("useArc", useArc);
    }
};

}  // namespace sv
