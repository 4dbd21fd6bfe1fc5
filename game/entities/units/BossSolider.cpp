#include "game/entities/units/BossSolider.h"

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
    StopRoutine(_meleeRoutine);
    _meleeRoutine = StartRoutine(ShockWave());
}

int BossSolider::ShotDamage(const WeaponVo& stats) const {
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
    rockets->DoFireEffect();
    BaseUnitMono* target = currentDetectedTarget();
    if (SpawnProjectile.size() == 0 || !rockets->hasStats() || target == nullptr) {
        return;
    }
    // The rockets' own statistics, aimed at where the target stands now; no leader bonus.
    ProjectileSpawnArgsVo shot =
        MakeShot(*rockets, target, rockets->weaponVo->damage, false);
    shot.targetAsVector = target->transform()->position();
    shot.useArc = rockets->weaponVo->useArc;
    SpawnProjectile.Raise(shot);
}

Routine BossSolider::ShockWave() {
    if (isDead()) {
        co_return;
    }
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
    toTarget.y = 0.0f;
    if (toTarget.sqrMagnitude() > 0.0f) {
        transform()->SetRotation(Quaternion::LookRotation(toTarget, Vector3::up()));
    }
}

void BossSolider::PushBackNearbyUnits() {
    const Vector3 here = transform()->position();
    const float reach = meleeAttackRange * meleeAttackRange;
    // Pushed units may leave the vicinity as they are thrown; push a snapshot.
    std::vector<Ref<CombatUnit>> inReach;
    for (const Ref<BaseEntityMono>& entity : detectedEntities()) {
        auto* unit = dynamic_cast<CombatUnit*>(entity.get());
        if (unit != nullptr && unit != this &&
            (unit->transform()->position() - here).sqrMagnitude() <= reach) {
            inReach.emplace_back(unit);
        }
    }
    for (const Ref<CombatUnit>& unit : inReach) {
        if (unit) {
            const Vector3 away = (unit->transform()->position() - here).normalized();
            unit->PushUnitBack(away * kPushDistance, kPushSeconds);
        }
    }
}

void BossSolider::OnReturnFromPool() {
    // A shock wave under way ends with its boss.
    StopRoutine(_meleeRoutine);
    _meleeRoutine = RoutineHandle();
    SoldierCore::OnReturnFromPool();
}

}  // namespace sv
