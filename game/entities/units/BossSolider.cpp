/*
 * Adds a rocket shot and a timed shock wave to the soldier's own combat. EngageLiveTarget starts
 * the wave once its time has passed, and OnTargetInFireRange fires the rockets when they are
 * ready. The wave is a coroutine that winds up, blasts and recovers, checking after each wait that
 * the boss still lives. It sets the time of the next wave at the blast, not at the start.
 */
#include "game/entities/units/BossSolider.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/entities/animation/UnitAnimation.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

void BossSolider::ResetMeleeAttackTimer() {
    _nextMeleeAttackTime = Time::time() + meleeAttackDelay;
}

void BossSolider::MeleeAttack() {
    // Ends a wave still running, so two never overlap on one boss.
    StopRoutine(_meleeRoutine);
    _meleeRoutine = StartRoutine(ShockWave());
}

int BossSolider::ShotDamage(const WeaponVo& stats) const {
    // The weapon's damage alone; the unit's boostedDamage is not added.
    return stats.damage;
}

bool BossSolider::EngageLiveTarget() {
    if (Time::time() <= _nextMeleeAttackTime) {
        return false;
    }
    MeleeAttack();
    return true;
}

void BossSolider::OnTargetInFireRange() {
    if (rockets && rockets->canFire()) {
        FireRockets();
    }
}

void BossSolider::FireRockets() {
    // Comes before the checks, so the effect runs even when no listener or target leads to a shot.
    rockets->DoFireEffect();
    BaseUnitMono* target = currentDetectedTarget();
    if (SpawnProjectile.size() == 0 || !rockets->hasStats() || target == nullptr) {
        return;
    }
    // The rockets' own statistics, aimed at where the target stands now; no leader bonus.
    ProjectileSpawnArgsVo shot =
        MakeShot(*rockets, target, rockets->weaponVo->damage, false);
    // MakeShot leaves the aim point at zero and the arc off, so both are filled in here.
    shot.targetAsVector = target->transform()->position();
    shot.useArc = rockets->weaponVo->useArc;
    SpawnProjectile.Raise(shot);
}

Routine BossSolider::ShockWave() {
    if (isDead()) {
        co_return;
    }
    // The stun time is 3 s while the routine takes about 1.75 s, so it outlasts the return to the
    // aim pose by about 1.25 s.
    StunUntil(Time::time() + kWindUpStun);
    if (unitAnimation) {
        unitAnimation->PlayBossMelee();
    }
    FaceTargetOnGround();
    co_await WaitForSeconds(kBlastAfter);
    if (isDead()) {
        co_return;
    }
    if (meleeParticle) {
        meleeParticle->Play();
    }
    if (meleeShake) {
        meleeShake->GenerateImpulse();
    }
    // With a delay of 8 s, the next wave can start about 9.25 s after this one began.
    _nextMeleeAttackTime = Time::time() + meleeAttackDelay;
    PushBackNearbyUnits();
    co_await WaitForSeconds(kRecoverAfter);
    if (!isDead() && unitAnimation) {
        unitAnimation->PlayAim();
    }
}

void BossSolider::FaceTargetOnGround() {
    const BaseUnitMono* target = currentDetectedTarget();
    if (target == nullptr) {
        return;
    }
    Vector3 toTarget = target->transform()->position() - transform()->position();
    // Dropping the height keeps the boss upright. A target straight above or below leaves no
    // direction, and the rotation stays as it is.
    toTarget.y = 0.0f;
    if (toTarget.sqrMagnitude() > 0.0f) {
        transform()->SetRotation(Quaternion::LookRotation(toTarget, Vector3::up()));
    }
}

void BossSolider::PushBackNearbyUnits() {
    const Vector3 here = transform()->position();
    const float reach = meleeAttackRange * meleeAttackRange;
    // Pushed units may leave the vicinity as they are thrown; push a snapshot.
    // In the vicinity's order, as they were pushed when the vicinity was walked.
    std::vector<std::pair<std::uint64_t, CombatUnit*>> found;
    // Neither filter tests the side, so units of the boss's own team are thrown as well.
    auto passOverSeen = [](const VicinityIndex::Seen&) { return false; };
    auto passOver = [this](const BaseUnitMono& unit) { return &unit == this; };
    ForEachInVicinityNear(meleeAttackRange, meleeAttackRange, passOverSeen, passOver, [&](BaseUnitMono& candidate,
                                                const CombatUnit* combat, std::uint64_t order) {
        if (combat != nullptr && combat != this &&
            (candidate.transform()->position() - here).sqrMagnitude() <= reach) {
            found.emplace_back(order, static_cast<CombatUnit*>(&candidate));
        }
    });
    std::sort(found.begin(), found.end());
    std::vector<Ref<CombatUnit>> inReach;
    for (const auto& [order, unit] : found) {
        inReach.emplace_back(unit);
    }
    for (const Ref<CombatUnit>& unit : inReach) {
        if (unit) {
            // Normalised, so near and far units are pushed the same distance.
            const Vector3 away = (unit->transform()->position() - here).normalized();
            unit->PushUnitBack(away * kPushDistance, kPushSeconds);
        }
    }
}

void BossSolider::OnReturnFromPool() {
    // A shock wave under way ends with its boss.
    StopRoutine(_meleeRoutine);
    // An empty handle makes isWindingUp() false for the next life.
    _meleeRoutine = RoutineHandle();
    SoldierCore::OnReturnFromPool();
}

}  // namespace sv
