/*
 * Answers questions about the other side by asking its collider at each call, so that collider
 * must still exist and the answers reflect its state at that moment.
 */
#include "platform/engine/physics/Collision.h"

#include "platform/engine/physics/Collider.h"

namespace sv {

Collision::Collision(Collider* other, Collider* self, const Vector3& relativeVelocity,
                     const ContactPoint& contact)
    : collider_(other), self_(self), relativeVelocity_(relativeVelocity), contacts_{contact} {}

Rigidbody* Collision::rigidbody() const {
    return collider_->attachedRigidbody();
}

GameObject* Collision::gameObject() const {
    return collider_->gameObject();
}

Transform* Collision::transform() const {
    return collider_->transform();
}

}  // namespace sv
