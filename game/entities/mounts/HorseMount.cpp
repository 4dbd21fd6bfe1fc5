/*
 * Passes the rider's direction to the animal controller while it is grounded. Off the ground, a
 * call instead stops the body, sets it down at a fixed height and checks the ground again, so
 * movement waits for a later call.
 */
#include "game/entities/mounts/HorseMount.h"

#include "platform/engine/Transform.h"
#include "platform/engine/physics/AnimalController.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

void HorseMount::Move(const Vector3& direction) {
    if (!animal) {
        return;
    }
    Rigidbody* body = animal->rigidbody();
    // A horse never leaves the ground or tips over.
    if (!constrained_ && body != nullptr) {
        constrained_ = true;
        // Added to the constraints already set; turning about the vertical axis stays free.
        body->SetConstraints(body->constraints() | RigidbodyConstraints::FreezePositionY |
                             RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    }
    if (animal->isGrounded()) {
        animal->Move(direction);
        return;
    }
    if (body != nullptr) {
        body->SetVelocity(Vector3::zero());
    }
    Vector3 grounded = animal->transform()->position();
    grounded.y = kGroundingHeight;
    animal->Teleport(grounded);
    animal->CheckGround();
}

}  // namespace sv
