#pragma once

#include "game/entities/units/SoldierCore.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sv {

class BaseWeapon;
class ImpulseSource;
class ParticleSystem;

// The enemy boss: the soldier's walking, aiming, flash and death, plus a rocket volley at a
// target in range and a timed shock wave that throws every nearby combat unit back. Not a
// FootSolider: speed boosts pass it by.
class BossSolider : public SoldierCore {
public:
    static constexpr float kWindUpStun = 3.0f;
    static constexpr float kBlastAfter = 1.25f;
    static constexpr float kRecoverAfter = 0.5f;
    static constexpr float kPushDistance = 5.0f;
    static constexpr float kPushSeconds = 1.0f;

    BossSolider() = default;
    // A clone starts with no shock wave under way and its timer at 0.
    BossSolider(const BossSolider& other)
        : SoldierCore(other), rockets(other.rockets), meleeAttackDelay(other.meleeAttackDelay),
          meleeAttackRange(other.meleeAttackRange), meleeShake(other.meleeShake),
          meleeParticle(other.meleeParticle) {}

    Ref<BaseWeapon> rockets;
    float meleeAttackDelay = 8.0f;
    float meleeAttackRange = 6.0f;
    Ref<ImpulseSource> meleeShake;
    Ref<ParticleSystem> meleeParticle;

    // The boss's combat starts: the first shock wave waits one delay.
    void ResetMeleeAttackTimer();
    // Starts the shock wave and returns at once.
    void MeleeAttack();
    float nextMeleeAttackTime() const { return _nextMeleeAttackTime; }
    bool isWindingUp() const { return _meleeRoutine.IsRunning(); }

    void OnReturnFromPool() override;

protected:
    bool stunBlocksMove() const override { return false; }
    bool leaderLookWhileStunned() const override { return true; }
    bool resetClearsBoostedDamage() const override { return false; }
    int ShotDamage(const WeaponVo& stats) const override;
    bool EngageLiveTarget() override;
    void OnTargetInFireRange() override;

private:
    Routine ShockWave();
    void FaceTargetOnGround();
    void PushBackNearbyUnits();
    void FireRockets();

    float _nextMeleeAttackTime = 0.0f;
    RoutineHandle _meleeRoutine;
};

}  // namespace sv
