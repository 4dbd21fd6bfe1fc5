#pragma once

#include "game/data/vo/ProjectileSpawnArgsVo.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Transform.h"

namespace sv {

// A mount weapon's shot from `muzzle` with the weapon's own statistics; the caller aims it
// and names the side. The weapon must have its statistics.
inline ProjectileSpawnArgsVo MountShot(const BaseWeapon& weapon, const Transform& muzzle) {
    const WeaponVo& stats = *weapon.weaponVo;
    ProjectileSpawnArgsVo shot;
    shot.bulletPoolKey = stats.bulletKey;
    shot.speed = stats.projectileSpeed;
    shot.muzzleStart = TransformVo(muzzle, true);
    shot.damageChance = stats.damageChance;
    shot.damage = stats.damage;
    shot.range = stats.damageRange;
    shot.weaponType = stats.weaponType;
    return shot;
}

}  // namespace sv
