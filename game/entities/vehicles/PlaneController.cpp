/*
 * Moves a rigidbody along the last ordered direction and lets a separate visible body chase it.
 * Motion only stores the order; each physics step applies it, derives a velocity, and then steers
 * the body as a flyer above the flight height or as a ground follower below it. The body is
 * detached from this transform on the first order, so that it can lag and turn by itself.
 */
#include "game/entities/vehicles/PlaneController.h"

#include <cmath>

#include "framework/utils/VectorExtensions.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

namespace {

// A unit vector, or zero at or under 0.00001 long.
Vector3 Direction(const Vector3& v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector3::zero();
}

}  // namespace

void PlaneController::Motion(const Vector3& direction, float speed) {
    if (!isControlRootOut) {
        SetControlRootOut();
    }
    // The order stays in force for every later physics step until another replaces it; a speed of
    // zero halts the rigidbody's target.
    _lastDir = direction;
    _lastSpeed = speed;
}

void PlaneController::SetControlRootOut() {
    if (Transform* body = planeMovementRoot.get()) {
        // As a sibling the body no longer inherits this transform's movement; it starts from the
        // same pose, so nothing jumps.
        body->SetParent(transform()->parent());
        body->SetPositionAndRotation(transform()->position(), transform()->rotation());
    }
    isControlRootOut = true;
}

void PlaneController::SetControlRootIn() {
    if (Transform* body = planeMovementRoot.get()) {
        body->SetParent(transform());
        body->SetLocalPosition(Vector3::zero());
        body->SetLocalRotation(Quaternion::identity());
    }
    isControlRootOut = false;
}

void PlaneController::FixedUpdate() {
    Rigidbody* rb = attachedRb.get();
    if (rb == nullptr) {
        return;
    }
    const float dt = Time::deltaTime();
    const Vector3 target = rb->position() + _lastDir * (dt * _lastSpeed);
    rb->MovePosition(target);
    // Measured between successive targets, not from where physics actually left the rigidbody.
    velocity = (target - _prevPos) / dt;
    if (Transform* body = planeMovementRoot.get()) {
        if (transform()->position().y > kFlightHeight) {
            Fly(*body, dt);
        } else {
            Taxi(*body, dt);
        }
    }
    _prevPos = target;
}

void PlaneController::Fly(Transform& body, float dt) const {
    const Vector3 controller = transform()->position();
    Vector3 to = WithY(controller - body.position(), 0.0f);
    // Directly above or below the controller there is no flat direction, so the body carries on
    // straight ahead.
    if (to == Vector3::zero()) {
        to = body.forward();
    }
    const float d = to.magnitude();
    const Vector3 dir = d > 0.00001f ? to / d : Vector3::zero();
    const Vector3 forward = body.forward();
    const float angle = forward == Vector3::zero() || dir == Vector3::zero()
                            ? 0.0f
                            : Vector3::Angle(forward, dir);
    // Falls as the heading error grows: 1 when facing the target, 0.5 when the angle equals
    // anlgeDiv, but never under a.
    const float f = Mathf::Clamp(anlgeDiv / (std::fabs(angle) + anlgeDiv), a, 5.0f);
    if (dir != Vector3::zero()) {
        // A smaller f turns faster. With a at 0.5, f at 0.5 gives the full dt * rotLerp, and f at
        // 1 gives no turn.
        const float maxTurn = dt * rotLerp * (2.0f * a - f) / a;
        body.SetRotation(Quaternion::RotateTowards(
            body.rotation(), Quaternion::LookRotation(dir, Vector3::up()), maxTurn));
    }
    const float speed = Mathf::Clamp(f * d * b, kMinAirSpeed, kMaxAirSpeed);
    const Vector3 moved = body.position() + body.forward() * (dt * speed);
    // Height is copied from the controller outright; only the ground path lags.
    body.SetPosition(WithY(moved, controller.y));
}

void PlaneController::Taxi(Transform& body, float dt) const {
    const Vector3 rbPosition = attachedRb->position();
    body.SetPosition(Vector3::Lerp(body.position(), rbPosition, Mathf::Clamp01(dt * kGroundFollowRate)));
    const Vector3 heading = Direction(WithY(velocity, 0.0f));
    // At a standstill there is no heading to look along, so the last rotation is kept.
    if (heading != Vector3::zero()) {
        body.SetRotation(Quaternion::LookRotation(heading, Vector3::up()));
    }
}

}  // namespace sv
