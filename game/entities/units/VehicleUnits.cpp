/*
 * Drives tanks and helicopters from the physics tick: FixedUpdate turns the vehicle along its
 * velocity, takes it to its waypoint while it has no live target, and runs the kind's own
 * CombatLoop once combat is allowed. The shared code reaches each kind through hooks such as
 * controller(), MoveSpeed() and SetAimPoint(). A tank fires one projectile at its target, while a
 * helicopter launches a volley of rockets at points on the ground and OnRocketHit turns an impact
 * into a shot. Both raise SpawnProjectile with the filled-in shot. Death switches the collider off
 * and sets off the explosion; the pool calls undo that.
 */
#include "game/entities/units/VehicleUnits.h"

#include <algorithm>

#include "framework/utils/VectorExtensions.h"
#include "game/entities/vehicles/TankScripts.h"
#include "game/entities/vehicles/VehicleController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/store/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

Vector3 Flat(const Vector3& v) { return WithY(v, 0.0f); }

void SetColliderEnabled(const Component& unit, bool enabled) {
    if (auto* collider = unit.GetComponent<Collider>()) {
        collider->SetEnabled(enabled);
    }
}

void Play(const Ref<AudioSource>& source) {
    if (source) {
        source->Play();
    }
}

}  // namespace

// --- shared ---

Vector3 VehicleUnit::FlatDirectionTo(const Vector3& point) const {
    return Flat(point - transform()->position()).normalized();
}

void VehicleUnit::MoveTo(const Vector3& point, const Vector3& lookAtUponFinish) {
    aiFeatures.destination = point;
    aiFeatures.lookAtUponFinish = lookAtUponFinish;
}

void VehicleUnit::StopMoveTo(bool teleport) {
    if (teleport) {
        // Needs the destination, so it comes before the reset to zero, which stands for no
        // waypoint.
        TransformTweens::Move(transform(), aiFeatures.destination, kStopTweenSeconds).SetEase(Ease::Linear);
    }
    if (aiFeatures.lookAtUponFinish != Vector3::zero()) {
        TransformTweens::RotateQuaternion(
            transform(), Quaternion::LookRotation(aiFeatures.lookAtUponFinish, Vector3::up()),
            kStopTweenSeconds)
            .SetEase(Ease::Linear);
    }
    aiFeatures.destination = Vector3::zero();
    if (VehicleController* c = controller()) {
        c->Motion(Vector3::zero(), 0.0f);
    }
}

void VehicleUnit::Move(const Vector3& direction) {
    VehicleController* c = controller();
    if (c == nullptr) {
        return;
    }
    c->Motion(direction, MoveSpeed());
    // Motion gets the new direction at once, while the body turns toward it at a limited rate. A
    // zero direction has no heading to turn to.
    if (direction != Vector3::zero()) {
        Transform* t = c->transform();
        t->SetRotation(Quaternion::RotateTowards(t->rotation(),
                                                 Quaternion::LookRotation(direction, Vector3::up()),
                                                 Time::deltaTime() * kTurnDegreesPerSecond));
    }
}

void VehicleUnit::AllowAutonomousCombat(bool allow) {
    CombatUnit::AllowAutonomousCombat(allow);
    // Without a target FixedUpdate goes back to MovementLoop, so a vehicle called off resumes its
    // waypoint.
    if (!allow) {
        SetAimPoint(nullptr);
        SetCurrentTarget(nullptr);
    }
}

void VehicleUnit::MovementLoop() {
    if (!aiFeatures.canMove() || aiFeatures.destination == Vector3::zero()) {
        return;
    }
    if (isArrivedToDestination()) {
        StopMoveTo(false);
        return;
    }
    Move(FlatDirectionTo(aiFeatures.destination));
}

// True means the target was chosen afresh, even if none was found; both CombatLoops then end the
// tick and fight on a later one.
bool VehicleUnit::Retarget() {
    if (!ShouldFindNewTarget()) {
        return false;
    }
    BaseUnitMono* closest = nullptr;
    BaseUnitMono* target = FindClosestTarget(closest) ? closest : nullptr;
    SetCurrentTarget(target);
    SetAimPoint(target != nullptr ? target->transform() : nullptr);
    return true;
}

void VehicleUnit::FixedUpdate() {
    if (isDead()) {
        return;
    }
    FaceVelocity();
    // A live target suspends the waypoint without erasing it; the vehicle drives on once the
    // target is gone.
    if (!hasLiveTarget()) {
        MovementLoop();
    }
    if (aiFeatures.allowAutonomousCombat) {
        CombatLoop();
    }
}

void VehicleUnit::FaceVelocity() {
    const VehicleController* c = controller();
    if (c == nullptr || c->velocity.magnitude() <= kFaceVelocityAbove) {
        return;
    }
    const Vector3 heading = Flat(c->velocity).normalized();
    // Velocity straight up or down passes the size check but flattens to zero, which gives
    // LookRotation no direction.
    if (heading == Vector3::zero()) {
        return;
    }
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(),
                                              Quaternion::LookRotation(heading, Vector3::up()),
                                              Time::fixedDeltaTime() * kFaceVelocityRate));
}

void VehicleUnit::LateUpdate() {
    // Death isn't checked here, so the flash of a killing hit ends too.
    if (_hasSetHitMaterials && Time::time() - _lastHitTime > kFlashSeconds) {
        _hasSetHitMaterials = false;
        SetHighlight(defaultMaterial);
    }
}

void VehicleUnit::OnDamageTaken(int /*amount*/) {
    // Only the first hit of a flash sets the time, so further hits don't hold the hit material on.
    if (_hasSetHitMaterials) {
        return;
    }
    _hasSetHitMaterials = true;
    _lastHitTime = Time::time();
    SetHighlight(hitMaterial);
}

void VehicleUnit::SetHighlight(const std::shared_ptr<Material>& material) const {
    for (const Ref<Renderer>& renderer : highlightRenderers) {
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void VehicleUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    CombatUnit::OnUnitVoSet(vo);
    if (weaponList) {
        weaponList->EnableWeapon(fixedWeapon());
    }
    transform()->SetRotation(Quaternion::identity());
}

void VehicleUnit::OnUnitVoUpdated() {
    CombatUnit::OnUnitVoUpdated();
    if (weaponList) {
        weaponList->EnableWeapon(fixedWeapon());
    }
}

void VehicleUnit::OnGetFromPool() {
    CombatUnit::OnGetFromPool();
    if (tankExplosion) {
        tankExplosion->ResetRigidbodies();
    }
    // Undoes OnUnitDied, which switches the collider off.
    SetColliderEnabled(*this, true);
    aiFeatures = AIFeaturesVo{};
}

void VehicleUnit::OnReturnFromPool() {
    if (tankExplosion) {
        tankExplosion->ResetRigidbodies();
    }
    // The stop tweens end with their unit.
    Tweens::Kill(transform());
    CombatUnit::OnReturnFromPool();
}

void VehicleUnit::OnUnitDied() {
    CombatUnit::OnUnitDied();
    SetColliderEnabled(*this, false);
    if (tankExplosion) {
        tankExplosion->Explode(kExplosionForce, transform()->position(), kExplosionRadius,
                               kExplosionUpwards);
    }
}

// --- tank ---

VehicleController* TankUnit::controller() const { return vehicleController.get(); }

void TankUnit::AutoFind() { tankMechanism = GetComponentInChildren<TankMechanism>(true); }

float TankUnit::MoveSpeed() const {
    const Vector3 toDestination = FlatDirectionTo(aiFeatures.destination);
    const float a = Vector3::Angle(transform()->forward(), toDestination);
    // Blends from speed when facing the waypoint to kTurningSpeed at 90 degrees off or more; at 45
    // degrees the result is halfway, so 6 and 2 would give 4.
    return speed + (kTurningSpeed - speed) * Mathf::Clamp01(a / 90.0f);
}

bool TankUnit::isArrivedToDestination() const {
    return Vector3::Distance(transform()->position(), aiFeatures.destination) < kArrivedWithin;
}

void TankUnit::SetAimPoint(Transform* aimPoint) {
    if (tankMechanism) {
        tankMechanism->aimAt = aimPoint;
    }
}

void TankUnit::OnGetFromPool() {
    VehicleUnit::OnGetFromPool();
    SetAimPoint(nullptr);
}

void TankUnit::CombatLoop() {
    if (Retarget() || !hasLiveTarget()) {
        return;
    }
    const BaseUnitMono& target = *currentDetectedTarget();
    if (isInFireRange()) {
        if (tankMechanism && tankMechanism->isAimed() && canFire()) {
            equippedWeapon()->DoFireEffect();
            FireProjectileToCurrentTarget();
            return;
        }
        // A tank that can drive holds while its turret turns; a static one turns its body.
        if (speed != 0.0f) {
            return;
        }
    }
    Move(FlatDirectionTo(target.transform()->position()));
}

void TankUnit::FireProjectileToCurrentTarget() {
    const BaseWeapon* weapon = equippedWeapon();
    if (!hasLiveTarget() || isDead() || SpawnProjectile.size() == 0 || weapon == nullptr ||
        !weapon->hasStats()) {
        return;
    }
    const WeaponVo& stats = *weapon->weaponVo;
    const UnitVo& vo = *unitVo();
    ProjectileSpawnArgsVo shot;
    shot.bulletPoolKey = stats.bulletKey;
    shot.speed = stats.projectileSpeed;
    // A weapon without a muzzle fires from its own transform.
    const Transform* muzzle = weapon->muzzle ? weapon->muzzle.get() : weapon->transform();
    shot.muzzleStart = TransformVo(*muzzle, true);
    // The tank names a unit and leaves the point at zero; OnRocketHit does the reverse.
    shot.target = Ref<Component>(currentDetectedTarget());
    shot.targetAsVector = Vector3::zero();
    shot.damageChance = stats.damageChance;
    shot.damage = stats.damage * (vo.isLeaderEffect ? kLeaderDamageFactor : 1);
    shot.range = stats.damageRange;
    shot.firedTeam = vo.team;
    shot.weaponType = stats.weaponType;
    SpawnProjectile.Raise(shot);
}

// --- helicopter ---

VehicleController* HelicopterUnit::controller() const { return helicopterController.get(); }

// Adds a volley in progress as a reason not to fire, so volleys don't overlap.
bool HelicopterUnit::canFire() const { return VehicleUnit::canFire() && !isFiring(); }

bool HelicopterUnit::isArrivedToDestination() const {
    // Height is left out because a helicopter in the air would otherwise stay too far from a
    // waypoint on the ground.
    return Vector3::Distance(Flat(transform()->position()), Flat(aiFeatures.destination)) <
           kArrivedWithin;
}

Vector3 HelicopterUnit::AimDirection() const {
    const Vector3 toTarget = FlatDirectionTo(currentDetectedTarget()->transform()->position());
    // Adding two unit vectors gives the direction halfway between them: with a level nose and the
    // target 40 degrees to the side, the result lies 20 degrees off. isAimed() measures that half
    // angle, so it accepts a target up to twice kAimedWithinDegrees away. A current target is
    // required, and both callers check for one first.
    return Flat(toTarget + transform()->forward());
}

bool HelicopterUnit::isAimed() const {
    if (!hasLiveTarget()) {
        return false;
    }
    const Vector3 forward = transform()->forward();
    const Vector3 aim = AimDirection();
    if (forward.sqrMagnitude() < 1e-10f || aim.sqrMagnitude() < 1e-10f) {
        return true;
    }
    return Vector3::Angle(forward, aim) < kAimedWithinDegrees;
}

void HelicopterUnit::CombatLoop() {
    if (Retarget() || !hasLiveTarget()) {
        return;
    }
    const BaseUnitMono& target = *currentDetectedTarget();
    if (!isInFireRange()) {
        Move(FlatDirectionTo(target.transform()->position()));
        return;
    }
    if (!isAimed()) {
        // The halfway direction is worked out again each tick, so the nose closes in on the target
        // step by step.
        const Vector3 aim = AimDirection().normalized();
        if (aim != Vector3::zero()) {
            transform()->SetRotation(Quaternion::RotateTowards(
                transform()->rotation(), Quaternion::LookRotation(aim, Vector3::up()),
                Time::deltaTime() * kTurnToTargetDegreesPerSecond));
        }
        return;
    }
    if (canFire()) {
        equippedWeapon()->DoFireEffect();
        _fireRoutine = StartRoutine(Volley());
    }
}

Routine HelicopterUnit::Volley() {
    Play(fireSound);
    const BaseWeapon* weapon = equippedWeapon();
    const BaseUnitMono* target = currentDetectedTarget();
    if (weapon == nullptr || !weapon->hasStats() || target == nullptr) {
        co_return;
    }
    // Height 0 is taken as the ground, whatever the target's own height.
    const Vector3 ground = Flat(target->transform()->position());
    // A helicopter short of rockets fires those it has.
    const int shots = std::min(burstFireCount, static_cast<int>(rockets.size()));
    std::vector<Vector3> impacts;
    impacts.reserve(static_cast<std::size_t>(shots));
    for (int i = 0; i < shots; ++i) {
        // All impact points are fixed before the first rocket, so a target that moves during the
        // volley can leave them behind. Flattening the random offset keeps them at height 0 and
        // within kImpactSpread of the target.
        impacts.push_back(ground + Flat(Random::insideUnitSphere()) * kImpactSpread);
    }
    // Copied before the first wait, so the loop doesn't depend on the weapon that was equipped at
    // the start.
    const float rocketSpeed = weapon->weaponVo->projectileSpeed;
    for (int i = 0; i < shots; ++i) {
        // The muzzle is looked up for each rocket because the helicopter may move or change weapon
        // during the waits.
        const BaseWeapon* current = equippedWeapon();
        const Transform* muzzle = current != nullptr ? current->muzzle.get() : nullptr;
        const Vector3 start = muzzle != nullptr ? muzzle->position() : transform()->position();
        // An empty slot launches nothing but still takes its delay, which keeps the rhythm.
        if (HelicopterRocket* rocket = rockets[static_cast<std::size_t>(i)].get()) {
            rocket->Fire(start, impacts[static_cast<std::size_t>(i)], rocketSpeed, true);
        }
        co_await WaitForSeconds(burstProjectileDelay);
    }
    // The rest belongs to the routine, so the volley is still running until it is over.
    co_await WaitForSeconds(kVolleyRest);
}

void HelicopterUnit::OnRocketHit(const Vector3& point) {
    const BaseWeapon* weapon = equippedWeapon();
    if (SpawnProjectile.size() == 0 || weapon == nullptr || !weapon->hasStats() || unitVo() == nullptr) {
        return;
    }
    const WeaponVo& stats = *weapon->weaponVo;
    ProjectileSpawnArgsVo shot;
    // The shot starts at the very point it is aimed at, since the rocket has already covered the
    // distance.
    shot.muzzleStart = TransformVo(point, Quaternion::identity(), Vector3::one(), true);
    shot.targetAsVector = point;
    shot.damageChance = stats.damageChance;
    shot.speed = stats.projectileSpeed;
    shot.range = stats.damageRange;
    shot.bulletPoolKey = stats.bulletKey;
    shot.weaponType = stats.weaponType;
    // A rocket deals double the weapon's damage: 15 in the stats gives 30.
    shot.damage = stats.damage * 2;
    shot.firedTeam = unitVo()->team;
    SpawnProjectile.Raise(shot);
}

void HelicopterUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    VehicleUnit::OnUnitVoSet(vo);
    // A helicopter set up again may still be playing its last death sound.
    if (deathSound) {
        deathSound->Stop();
    }
    Play(rotorSound);
}

void HelicopterUnit::OnReturnFromPool() {
    // The volley and the death bursts end with their helicopter.
    StopAllRoutines();
    // Drops the handle to the stopped volley, so the next use starts with none.
    _fireRoutine = RoutineHandle();
    VehicleUnit::OnReturnFromPool();
}

void HelicopterUnit::OnUnitDied() {
    VehicleUnit::OnUnitDied();
    if (rotorSound) {
        rotorSound->Stop();
    }
    StartRoutine(DeathBursts());
}

Routine HelicopterUnit::DeathBursts() {
    // A wait follows each burst, the last one included, so four bursts would take between 1.2 and
    // 4 seconds.
    for (int i = 0; i < kDeathBursts; ++i) {
        Play(deathSound);
        if (deathParticle) {
            deathParticle->Play();
        }
        co_await WaitForSeconds(Random::Range(0.3f, 1.0f));
    }
}

}  // namespace sv
