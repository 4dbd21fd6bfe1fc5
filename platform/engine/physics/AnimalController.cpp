/*
 * Drives a rigidbody from a remembered direction. Move only stores the direction; FixedUpdate
 * turns it into position and rotation requests on the body, then refreshes the ground state. Each
 * path that needs the body goes through Body(), which finds or creates it on demand, so Teleport
 * works even before Awake.
 */
#include "platform/engine/physics/AnimalController.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {
namespace {

// Casts start this far above the feet so a body standing exactly on a floor still sees it.
constexpr float kCastLift = 0.1f;

}  // namespace

void AnimalController::Awake() { Body(); }

Rigidbody* AnimalController::Body() {
    if (!body_) {
        Rigidbody* body = GetComponent<Rigidbody>();
        if (body == nullptr) {
            body = AddComponent<Rigidbody>();
            // Only a body added here is made kinematic; one already on the object keeps its own
            // setting.
            body->SetIsKinematic(true);
        }
        body_ = body;
    }
    return body_.get();
}

bool AnimalController::CheckGround() {
    const Vector3 feet = transform()->position();
    // The ground plane needs no cast, and feet anywhere below it also count as grounded.
    if (Physics::groundPlaneEnabled() && feet.y <= Physics::groundHeight() + groundCheckDistance) {
        isGrounded_ = true;
        return true;
    }
    isGrounded_ = false;
    const Vector3 origin = feet + Vector3::up() * kCastLift;
    // Adding the lift back keeps the distance measured from the feet: 0.1 + 0.2 casts 0.3 by
    // default.
    const float reach = kCastLift + groundCheckDistance;
    constexpr int kMaxHits = 8;
    RaycastHit hits[kMaxHits];
    const int count = Physics::SphereCastNonAlloc(origin, 0.01f, Vector3::down(), hits, reach,
                                                  groundLayers, QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        // Its own colliders are no ground to stand on.
        if (hits[i].collider != nullptr && hits[i].collider->gameObject() != gameObject()) {
            isGrounded_ = true;
            break;
        }
    }
    return isGrounded_;
}

void AnimalController::Move(const Vector3& direction) {
    Vector3 flat{direction.x, 0.0f, direction.z};
    // Shorter input is kept, so a length of 0.5 moves at half speed.
    if (flat.sqrMagnitude() > 1.0f) {
        flat = flat.normalized();
    }
    direction_ = flat;
}

void AnimalController::Teleport(const Vector3& position) {
    Rigidbody* body = Body();
    body->SetVelocity(Vector3::zero());
    body->SetPosition(position);
    body->MovePosition(position);  // a move queued before the jump must not undo it
    // Otherwise the next physics step would walk on in the old direction.
    direction_ = Vector3::zero();
    CheckGround();
}

void AnimalController::FixedUpdate() {
    Rigidbody* body = Body();
    const float dt = Time::fixedDeltaTime();
    // Without a direction there is nothing to face, so the body keeps its rotation.
    if (direction_.sqrMagnitude() > 1e-8f) {
        // At speed 6 and a step of 0.02 s, a full direction moves 0.12 and the turn below is at
        // most 10.8 degrees.
        body->MovePosition(body->position() + direction_ * (speed * dt));
        const Quaternion facing = Quaternion::LookRotation(direction_.normalized());
        body->MoveRotation(Quaternion::RotateTowards(body->rotation(), facing, turnSpeed * dt));
    }
    CheckGround();
}

}  // namespace sv
