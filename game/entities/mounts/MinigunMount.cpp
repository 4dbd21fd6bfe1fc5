/*
 * Fires along its muzzle each frame once it has been given a direction, without the base class's
 * target logic. Update casts a sphere ahead, shoots at a limited number of units that are not
 * friends, or at a point ahead when there are none, and counts the rounds. When they run out the
 * mount kills itself through TakeDamage; a new record starts the count again.
 */
#include "game/entities/mounts/MinigunMount.h"

#include "game/entities/mounts/MountShot.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace sv {

void MinigunMount::Move(const Vector3& direction) {
    if (direction == Vector3::zero()) {
        return;
    }
    // A zero direction returns above without clearing this, so letting go of the joystick does not
    // stop the firing.
    _hasGivenMoveOrder = true;
    TurnToward(direction, kTurnDegreesPerSecond);
}

void MinigunMount::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BasePlayerMount::OnUnitVoSet(vo);
    shotAmmoCount = 0;
}

void MinigunMount::Update() {
    // One frame can spend several rounds and step past the limit, so an equality test could miss
    // it.
    if (shotAmmoCount >= maxAmmoCount) {
        DestroySelf();
        return;
    }
    if (!_hasGivenMoveOrder || mountWeapons.empty() || !mountWeapons[0]) {
        return;
    }
    Spray(*mountWeapons[0]);
}

// Spent: even a god-mode turret goes, and god mode is kept for its next life.
void MinigunMount::DestroySelf() {
    // Update comes here every frame once the rounds are spent, so a mount already dead must not be
    // damaged again.
    if (unitVo() == nullptr || isDead()) {
        return;
    }
    UnitStatsVo& stats = unitVo()->unitStatsVo;
    stats.isGod = false;
    // One more than what is left: at 40 health it takes 41.
    TakeDamage(stats.currentHealth() + 1);
    stats.isGod = true;
}

void MinigunMount::Spray(BaseWeapon& weapon) {
    const Transform* muzzle = weaponMuzzle ? weaponMuzzle.get() : transform();
    const Vector3 from = muzzle->position();
    const Vector3 forward = muzzle->forward();
    const int hits = Physics::SphereCastNonAlloc(from, kCastRadius, forward, _raycastHitBuffer, weapon.range(),
                                                 enemyLayerMask.value);
    if (audioSource && !audioSource->isPlaying()) {
        if (!audioSource->clip()) {
            audioSource->SetClip(idleClip);
        }
        audioSource->Play();
    }
    int handled = 0;
    for (int i = 0; i < hits && handled < kTargetsPerFrame; ++i) {
        const Collider* collider = _raycastHitBuffer[static_cast<std::size_t>(i)].collider;
        auto* unit = collider != nullptr ? collider->gameObject()->GetComponent<BaseUnitMono>() : nullptr;
        // Friends are skipped before the count, so they do not use up the frame's targets.
        if (unit == nullptr || IsFriend(*unit)) {
            continue;
        }
        ++handled;
        weapon.DoFireEffect();
        ShootAt(weapon, unit, Vector3::zero());
        // The round is spent even when ShootAt sends nothing, as for a unit already dead.
        ++shotAmmoCount;
    }
    // Nobody to hit: the barrel still spins and spends a round into the ground ahead.
    if (handled == 0) {
        weapon.DoFireEffect();
        ShootAt(weapon, nullptr, from + forward * kEmptyShotDistance);
        ++shotAmmoCount;
    }
}

bool MinigunMount::IsFriend(const BaseUnitMono& unit) const {
    // A driver decides the side; an empty turret uses its own record. If either record is missing,
    // the unit is not a friend.
    const BaseUnitMono* side = currentDriver ? static_cast<const BaseUnitMono*>(currentDriver.get()) : this;
    return side->unitVo() != nullptr && unit.unitVo() != nullptr && unit.unitVo()->team == side->unitVo()->team;
}

// With no unit the shot flies at `point` and hurts nobody.
void MinigunMount::ShootAt(BaseWeapon& weapon, BaseUnitMono* unit, const Vector3& point) {
    if (SpawnProjectile.size() == 0 || !weapon.hasStats() || unitVo() == nullptr ||
        (unit != nullptr && unit->isDead())) {
        return;
    }
    ProjectileSpawnArgsVo shot = MountShot(weapon, weaponMuzzle ? *weaponMuzzle : *transform());
    shot.target = Ref<Component>(unit);
    shot.targetAsVector = point;
    // With the leader effect, a chance of 0.5 and a multiplier of 0.2 give 0.5 x 1.2 = 0.6. The
    // result is not capped here.
    const float chance = unitVo()->isLeaderEffect ? shot.damageChance * (1.0f + hitChanceMultiplier) : shot.damageChance;
    shot.damageChance = unit != nullptr ? chance : 0.0f;
    shot.damage = unit != nullptr ? shot.damage : 0;
    shot.firedTeam = unitVo()->team;
    SpawnProjectile.Raise(shot);
}

}  // namespace sv
