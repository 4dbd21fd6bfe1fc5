/*
 * Passes a projectile's spawn arguments to whoever creates it, and reports where projectiles start
 * and hit, with the weapon type.
 */
#pragma once

#include "game/data/enums/WeaponType.h"
#include "game/data/signals/SignalGroupFields.h"
#include "game/data/vo/ProjectileSpawnArgsVo.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Shots of shooters that are not units, and where projectiles leave and land.
class ProjectileSignals {
public:
    Signal<ProjectileSpawnArgsVo> SpawnProjectile;
    Signal<Vector3, WeaponType> OnProjectileSpawned;
    // Has the same parameters as OnProjectileSpawned, so one handler fits both, but its arguments
    // don't say whether the position is a start or a hit.
    Signal<Vector3, WeaponType> OnProjectileHit;
};

template <>
struct SignalGroupFields<ProjectileSignals> {
    using G = ProjectileSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<ProjectileSpawnArgsVo>{"SpawnProjectile", &G::SpawnProjectile},
        F<Vector3, WeaponType>{"OnProjectileSpawned", &G::OnProjectileSpawned},
        F<Vector3, WeaponType>{"OnProjectileHit", &G::OnProjectileHit},
    };
};

static_assert(SignalCount<ProjectileSignals>() == 3);
static_assert(FieldsCoverGroup<ProjectileSignals>());

}  // namespace sv
