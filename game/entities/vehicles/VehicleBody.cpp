/*
 * Finds the rigid body and collider of a vehicle on its own object when none were assigned, and
 * passes the collision switch on to that body. Without a body, collisions read as off and setting
 * them does nothing.
 */
#include "game/entities/vehicles/VehicleBody.h"

#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

void VehicleBody::Awake() {
    if (!attachedRb) {
        attachedRb = GetComponent<Rigidbody>();
    }
    if (!attachedCollider) {
        attachedCollider = GetComponent<Collider>();
    }
}

bool VehicleBody::detectCollisions() const {
    const Rigidbody* body = attachedRb.get();
    return body != nullptr && body->detectCollisions();
}

void VehicleBody::SetDetectCollisions(bool detect) {
    if (Rigidbody* body = attachedRb.get()) {
        body->SetDetectCollisions(detect);
    }
}

}  // namespace sv
