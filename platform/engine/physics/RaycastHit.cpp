/*
 * Looks up a hit's transform and body through its collider on each call, or null without one.
 */
#include "platform/engine/physics/RaycastHit.h"

#include "platform/engine/physics/Collider.h"

namespace sv {

Transform* RaycastHit::transform() const {
    return collider != nullptr ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

}  // namespace sv
