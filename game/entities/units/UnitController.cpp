/*
 * Remembers the last step asked for and moves the rigidbody by the sum of the steps since the last
 * physics step.
 */
#include "game/entities/units/UnitController.h"

#include "platform/engine/Time.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

void UnitController::Move(const Vector3& dir) {
    if (dir == Vector3::zero()) {
        velocity_ = Vector3::zero();
        return;
    }
    velocity_ = dir;
    if (!rb) {
        return;
    }
    // A physics step since the last call has applied what was pending.
    if (Time::fixedTime() != pendingSince_) {
        pending_ = Vector3::zero();
        pendingSince_ = Time::fixedTime();
    }
    // The body's position stays put between physics steps: two calls of 0.1 aim for +0.1, then
    // +0.2, where the bare step would aim for +0.1 twice.
    pending_ += dir;
    rb->MovePosition(rb->position() + pending_);
}

bool UnitController::detectCollisions() const {
    return rb && rb->detectCollisions();
}

void UnitController::SetDetectCollisions(bool detect) {
    if (rb) {
        rb->SetDetectCollisions(detect);
    }
}

bool UnitController::isKinematic() const {
    return rb && rb->isKinematic();
}

void UnitController::SetIsKinematic(bool kinematic) {
    if (rb) {
        rb->SetIsKinematic(kinematic);
    }
}

}  // namespace sv
