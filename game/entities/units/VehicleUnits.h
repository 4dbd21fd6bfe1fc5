#pragma once

#include <memory>
#include <vector>

#include "game/entities/animation/HelicopterRocket.h"
#include "game/entities/units/CombatUnit.h"
#include "platform/engine/Ref.h"

namespace sv {

class AudioSource;
class HelicopterController;
class Material;
class ParticleSystem;
class Renderer;
class TankExplosion;
class TankMechanism;
class VehicleController;

// What tanks and helicopters share: they drive by a vehicle controller in the physics step
// (not from the unit manager's tick), head for a destination until a target turns up, flash
// when hit and blow apart into pieces when killed.
class VehicleUnit : public CombatUnit {
public:
    static constexpr float kFaceVelocityAbove = 0.5f;
    static constexpr float kFaceVelocityRate = 5.5f;
    static constexpr float kTurnDegreesPerSecond = 90.0f;
    static constexpr float kStopTweenSeconds = 0.1f;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kExplosionForce = 35.0f;
    static constexpr float kExplosionRadius = 5.0f;
    static constexpr float kExplosionUpwards = 2.0f;

    VehicleUnit() = default;
    VehicleUnit(const VehicleUnit& other) = default;

    Ref<TankExplosion> tankExplosion;
    float speed = 4.0f;
    std::vector<Ref<Renderer>> highlightRenderers;
    std::shared_ptr<Material> hitMaterial;
    std::shared_ptr<Material> defaultMaterial;

    bool canInteract() const override { return false; }
    bool isFlashing() const { return _hasSetHitMaterials; }

    void MoveTo(const Vector3& point, const Vector3& lookAtUponFinish);
    void MoveTo(const Vector3& point) { MoveTo(point, Vector3::zero()); }
    void StopMoveTo(bool teleport);
    void Move(const Vector3& direction);
    void AllowAutonomousCombat(bool allow) override;

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;

    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    virtual VehicleController* controller() const = 0;
    virtual WeaponType fixedWeapon() const = 0;
    virtual float MoveSpeed() const { return speed; }
    virtual bool isArrivedToDestination() const = 0;
    virtual void SetAimPoint(Transform* aimPoint) = 0;
    virtual void CombatLoop() = 0;
    virtual void MovementLoop();

    // The combat loop's first step: a new target (and aim point) when it is time to look.
    bool Retarget();
    Vector3 FlatDirectionTo(const Vector3& point) const;

    void OnDamageTaken(int amount) override;
    void OnUnitDied() override;

private:
    void FaceVelocity();
    void SetHighlight(const std::shared_ptr<Material>& material) const;

    bool _hasSetHitMaterials = false;
    float _lastHitTime = 0.0f;
};

// A tank: turns its turret with its mechanism and fires cannon shells once it is aimed.
class TankUnit : public VehicleUnit {
public:
    static constexpr float kArrivedWithin = 0.1f;
    static constexpr float kTurningSpeed = 0.05f;
    // As the game has always fired it under the leader aura.
    static constexpr int kLeaderDamageFactor = 101;

    Ref<VehicleController> vehicleController;
    Ref<TankMechanism> tankMechanism;

    bool disablePushBack() const override { return true; }
    float MoveSpeed() const override;
    void FireProjectileToCurrentTarget();
    // Authoring aid: the first mechanism below the tank.
    void AutoFind();

    void OnGetFromPool() override;

protected:
    VehicleController* controller() const override;
    WeaponType fixedWeapon() const override { return WeaponType::TANK_CANNON; }
    bool isArrivedToDestination() const override;
    void SetAimPoint(Transform* aimPoint) override;
    void CombatLoop() override;
};

// A helicopter: faces its target and fires volleys of steered rockets whose impacts become
// area shots.
class HelicopterUnit : public VehicleUnit, public IRocketHitListener {
public:
    static constexpr float kArrivedWithin = 1.0f;
    static constexpr float kTurnToTargetDegreesPerSecond = 180.0f;
    static constexpr float kAimedWithinDegrees = 10.0f;
    static constexpr float kImpactSpread = 5.0f;
    static constexpr float kVolleyRest = 2.0f;
    static constexpr int kDeathBursts = 5;

    HelicopterUnit() = default;
    // A clone starts with no volley running.
    HelicopterUnit(const HelicopterUnit& other)
        : VehicleUnit(other), helicopterController(other.helicopterController), rockets(other.rockets),
          burstFireCount(other.burstFireCount), burstProjectileDelay(other.burstProjectileDelay),
          aimAt(other.aimAt), deathSound(other.deathSound), rotorSound(other.rotorSound),
          fireSound(other.fireSound), deathParticle(other.deathParticle) {}

    Ref<HelicopterController> helicopterController;
    std::vector<Ref<HelicopterRocket>> rockets;
    int burstFireCount = 8;
    float burstProjectileDelay = 0.05f;
    Ref<Transform> aimAt;
    Ref<AudioSource> deathSound;
    Ref<AudioSource> rotorSound;
    Ref<AudioSource> fireSound;
    Ref<ParticleSystem> deathParticle;

    bool canFire() const override;
    bool isFiring() const { return _fireRoutine.IsRunning(); }
    bool isAimed() const;

    void OnRocketHit(const Vector3& point) override;
    void OnRocketStartFire() override {}

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnReturnFromPool() override;

protected:
    VehicleController* controller() const override;
    WeaponType fixedWeapon() const override { return WeaponType::HELICOPTER_ROCKET_EXPLOSION; }
    bool isArrivedToDestination() const override;
    void SetAimPoint(Transform* aimPoint) override { aimAt = aimPoint; }
    void CombatLoop() override;
    void OnUnitDied() override;

private:
    Vector3 AimDirection() const;
    Routine Volley();
    Routine DeathBursts();

    RoutineHandle _fireRoutine;
};

}  // namespace sv
