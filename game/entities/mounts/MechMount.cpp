/*
 * Moves a walking mount through its vehicle controller and drives its spine and animator. Update
 * turns it toward the target, or along its motion when there is none; LateUpdate blends the local
 * movement direction and feeds it to the walking animation.
 */
#include "game/entities/mounts/MechMount.h"

#include "game/entities/animation/PlayerRigAnimation.h"
#include "game/entities/vehicles/VehicleController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace sv {

void MechMount::Move(const Vector3& direction) {
    if (vehicleController) {
        vehicleController->Motion(direction, speed);
    }
}

void MechMount::SetSpine(float degrees, bool aiming) {
    if (ikControl) {
        ikControl->spineRotation = Quaternion::AngleAxis(degrees, Vector3::up());
    }
    if (mechAnimator) {
        mechAnimator->SetBool(kIsAiming, aiming);
    }
}

void MechMount::NewTarget() {
    _hasTarget = true;
    SetSpine(kAimingSpineDegrees, true);
}

void MechMount::NoTarget() {
    _hasTarget = false;
    SetSpine(kRestingSpineDegrees, false);
}

void MechMount::Update() {
    // Must run first: it calls NewTarget, NoTarget and AimAt, which set the flag and point used
    // for the turn below.
    BasePlayerMount::Update();
    const Vector3 velocity = vehicleController ? vehicleController->velocity : Vector3::zero();
    TurnToward(_hasTarget ? _aimAt - transform()->position() : HeadingOf(velocity), kTurnDegreesPerSecond);
}

void MechMount::LateUpdate() {
    const Vector3 velocity = vehicleController ? vehicleController->velocity : Vector3::zero();
    // Normalized, so the animator gets a direction of travel and not the actual speed.
    const Vector3 local = transform()->InverseTransformDirection(velocity).normalized();
    _currentLocalMovement =
        Vector3::Lerp(_currentLocalMovement, local, Mathf::Clamp01(kLocalMovementRate * Time::deltaTime()));
    if (mechAnimator) {
        mechAnimator->SetBool(kIsWalking, _currentLocalMovement.magnitude() > kWalkingAbove);
        // The axes cross over: VelocityX takes the forward part and VelocityY the sideways part.
        mechAnimator->SetFloat(kVelocityX, _currentLocalMovement.z);
        mechAnimator->SetFloat(kVelocityY, _currentLocalMovement.x);
    }
}

}  // namespace sv
