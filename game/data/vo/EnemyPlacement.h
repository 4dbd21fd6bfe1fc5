/*
 * Describes one enemy to place in a level: its pool, pose and section, plus two optional
 * overrides. Each override has a default that means "leave the template alone", so a new record
 * changes neither level nor weapon. LevelSetupVo keeps these records in a list.
 */
#pragma once

#include "game/data/enums/PoolKey.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/utils/SerializableQuaternion.h"
#include "game/data/utils/SerializableVector3.h"

namespace sv {

struct EnemyPlacement {
    PoolKey enemyPoolKey = PoolKey::None;
    // 0 keeps the template's level.
    std::int32_t overrideUnitLevel = 0;
    // NONE keeps the template's weapon.
    WeaponType overrideUnitWeapon = WeaponType::NONE;
    SerializableVector3 localPosition;
    SerializableQuaternion localRotation;
    SerializableVector3 localScale;
    std::int32_t sectionIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("enemyPoolKey", enemyPoolKey);
        v("overrideUnitLevel", overrideUnitLevel);
        v("overrideUnitWeapon", overrideUnitWeapon);
        v("localPosition", localPosition);
        v("localRotation", localRotation);
        v("localScale", localScale);
        v("sectionIndex", sectionIndex);
    }
};

}  // namespace sv
