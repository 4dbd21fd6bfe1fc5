/*
 * Drives the vehicle controller at a speed that ramming lowers for a moment, turns the jeep along
 * its motion and poses the gunners through the base class's target hooks. Awake stores the full
 * speed, which each slow-down is measured from and returns to. A collision with a living enemy
 * damages the driver, kills the enemy and starts a tween whose steps rewrite speed.
 */
#include "game/entities/mounts/JeepMount.h"

#include <algorithm>

#include "game/entities/units/CombatUnit.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/vehicles/VehicleController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/LayerMask.h"

namespace sv {

namespace {

void SetAiming(const Ref<Animator>& gunner, bool aiming) {
    if (gunner) {
        gunner->SetBool(JeepMount::kIsAiming, aiming);
    }
}

}  // namespace

void JeepMount::Awake() {
    BasePlayerMount::Awake();
    _awakeSpeed = speed;
}

void JeepMount::Move(const Vector3& direction) {
    if (_vehicleController) {
        _vehicleController->Motion(direction, speed);
    }
    SoundLoop(direction.magnitude());
}

void JeepMount::Update() {
    BasePlayerMount::Update();
    // Without a controller the zero velocity makes HeadingOf return the current facing, so the
    // jeep does not turn.
    TurnToward(HeadingOf(_vehicleController ? _vehicleController->velocity : Vector3::zero()),
               kTurnDegreesPerSecond);
}

void JeepMount::AimAt(const Vector3& point) {
    for (const Ref<Animator>* gunner : {&shooterSoldierLeft, &shooterSoldierRight}) {
        if (*gunner) {
            Transform* body = (*gunner)->transform();
            // The point is taken at the gunner's own height, so he turns sideways but never tilts
            // up or down.
            body->LookAt(Vector3{point.x, body->position().y, point.z});
        }
    }
}

void JeepMount::NewTarget() {
    SetAiming(shooterSoldierLeft, true);
    SetAiming(shooterSoldierRight, true);
}

void JeepMount::NoTarget() {
    for (const Ref<Animator>* gunner : {&shooterSoldierLeft, &shooterSoldierRight}) {
        SetAiming(*gunner, false);
        if (*gunner) {
            (*gunner)->SetTrigger(kIdle);
        }
    }
}

void JeepMount::OnFired() {
    if (shooterSoldierLeft) {
        shooterSoldierLeft->SetTrigger(kShoot);
    }
}

// Running an enemy soldier over kills him; the jeep pays a tenth of its health through its
// driver and slows down for a moment.
void JeepMount::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (other == nullptr || other->layer() != LayerMask::NameToLayer("Enemy")) {
        return;
    }
    auto* enemy = other->GetComponent<CombatUnit>();
    // A body already down costs the jeep nothing.
    if (enemy == nullptr || enemy->unitVo() == nullptr || enemy->unitVo()->team == 0 || enemy->isDead()) {
        return;
    }
    if (currentDriver && unitVo() != nullptr) {
        // The cost comes from the jeep's maximum health and the fraction is cut off: 255 gives
        // 25.5, so the driver takes 25.
        currentDriver->TakeDamage(static_cast<int>(static_cast<float>(unitVo()->unitStatsVo.maxHealth) * kRamCost));
    }
    enemy->TakeDamage(enemy->unitVo()->unitStatsVo.currentHealth());
    SlowDown();
}

void JeepMount::SlowDown() {
    // Ends a slow-down still running, so two tweens never write speed at once.
    _slowDownTween.Kill();
    _slowDownTween = Tweens::FromTo(0.0f, 1.0f, kSlowDownSeconds, [this](const float& v) { SlowDownStep(v); });
    _slowDownTween.SetTarget(this).OnKill([this] { speed = _awakeSpeed; });
}

// Down toward a quarter of full speed in the first half, back up to full in the second.
void JeepMount::SlowDownStep(float v) {
    const float slowest = kSlowestShare * _awakeSpeed;
    if (v < 0.5f) {
        // Each step starts from the speed the last one left. At full speed 9 the slowest is 2.25:
        // v = 0 gives 9 - 0.5 x 6.75 = 5.625, then v = 0.1 gives 5.625 - 0.6 x 3.375 = 3.6.
        speed += std::clamp(v + 0.5f, 0.0f, 1.0f) * (slowest - speed);
    } else {
        // Depends on v alone: at full speed 9, v = 0.75 gives 2.25 + 0.5 x 6.75 = 5.625 and v = 1
        // gives 9 again.
        speed = slowest + std::clamp(2.0f * (v - 0.5f), 0.0f, 1.0f) * (1.0f - kSlowestShare) * _awakeSpeed;
    }
}

void JeepMount::OnDisable() {
    // Killing the tween puts full speed back, so a jeep disabled halfway through does not stay
    // slow.
    _slowDownTween.Kill();
    BasePlayerMount::OnDisable();
}

}  // namespace sv
