/*
 * Walks a pair of bearers in a straight line to a destination and turns them as they go. A zero
 * _currentDest means there is nowhere to go, so the world origin itself can't be a destination.
 * MoveTo sets the goal, Update moves towards it and Arrive clears it, which stops the walk
 * animation on the next Update.
 */
#include "game/entities/units/LifeSaverUnit.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/CharacterController.h"

namespace sv {

void LifeSaverUnit::MoveTo(const Vector3& point, const Vector3& lookAtDest) {
    _currentDest = point;
    _lookAtDest = lookAtDest;
}

void LifeSaverUnit::SetWalking(bool walking) const {
    for (const Ref<Animator>& bearer : {unitFront, unitBack}) {
        if (bearer) {
            bearer->SetBool(kIsWalking, walking);
        }
    }
}

void LifeSaverUnit::Update() {
    if (_currentDest == Vector3::zero()) {
        SetWalking(false);
        return;
    }
    SetWalking(true);
    const float dt = Time::deltaTime();
    Vector3 heading = _currentDest - transform()->position();
    // Height is dropped before normalizing, so a difference in height doesn't slow the walk.
    heading.y = 0.0f;
    heading = heading.normalized();
    if (_characterController) {
        _characterController->Move(heading * (dt * speed));
    }
    if (Vector3::Distance(transform()->position(), _currentDest) < kArrivedWithin) {
        Arrive();
        return;
    }
    // Straight above or below the goal there is no heading to turn to.
    if (heading != Vector3::zero()) {
        transform()->SetRotation(Quaternion::Lerp(
            transform()->rotation(), Quaternion::LookRotation(heading, Vector3::up()), dt * kTurnRate));
    }
}

void LifeSaverUnit::Arrive() {
    transform()->SetPosition(_currentDest);
    _currentDest = Vector3::zero();
    // Used as a direction to face, not a point; zero keeps the current rotation.
    if (_lookAtDest != Vector3::zero()) {
        transform()->SetRotation(Quaternion::LookRotation(_lookAtDest, Vector3::up()));
    }
}

// Runs after Update's move and brings a unit that has climbed above the threshold back to height
// 0.
void LifeSaverUnit::LateUpdate() {
    Vector3 position = transform()->position();
    if (position.y <= kGroundedBelow) {
        return;
    }
    position.y = 0.0f;
    // The mover would slide out of whatever it is put into; it stands aside for the move.
    const bool wasEnabled = _characterController && _characterController->enabled();
    if (wasEnabled) {
        _characterController->SetEnabled(false);
    }
    transform()->SetPosition(position);
    if (wasEnabled) {
        _characterController->SetEnabled(true);
    }
}

}  // namespace sv
