#pragma once

#include "game/data/enums/PoolKey.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/TransformVo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// One shot; never saved.
struct ProjectileSpawnArgsVo {
    PoolKey bulletPoolKey = PoolKey::None;
    float speed = 0.0f;
    TransformVo muzzleStart;
    // The targeted entity's behaviour.
    Ref<Component> target;
    Vector3 targetAsVector;
    float damageChance = 0.0f;
    std::int32_t damage = 0;
    float range = 0.0f;
    std::int32_t firedTeam = 0;
    WeaponType weaponType = WeaponType::NONE;
    bool useArc = false;
    bool randomizedMovement = false;

    ProjectileSpawnArgsVo() = default;
    // Every field of the source with another target (the shotgun's extra pellets).
    ProjectileSpawnArgsVo(const ProjectileSpawnArgsVo& source, Ref<Component> newTarget)
        : ProjectileSpawnArgsVo(source) {
        target = std::move(newTarget);
    }
    ProjectileSpawnArgsVo(const ProjectileSpawnArgsVo&) = default;
    ProjectileSpawnArgsVo& operator=(const ProjectileSpawnArgsVo&) = default;
};

// A value record: travels by value in signals and injection.
template <>
struct IsValueKind<ProjectileSpawnArgsVo> : std::true_type {};

}  // namespace sv
