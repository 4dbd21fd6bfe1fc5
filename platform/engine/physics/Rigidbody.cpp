/*
 * Ties a body's registration with the physics world to its enabled state, and turns forces,
 * torques and blasts into changes of velocity. Each push is scaled by its mode in VelocityChange
 * and added to the stored velocities, leaving the pose alone. The pose itself lives in the
 * transform, so setting it here takes effect at once.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace sv {

// Registration, physics id and pending moves keep their defaults, so a copy registers for itself
// when enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      useGravity_(other.useGravity_),
      mass_(other.mass_),
      linearDamping_(other.linearDamping_),
      angularDamping_(other.angularDamping_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

void Rigidbody::OnEnable() {
    if (!registered_) {
        registered_ = true;
        PhysicsWorld::Get().Register(*this);
    }
}

void Rigidbody::OnDisable() {
    if (registered_) {
        registered_ = false;
        PhysicsWorld::Get().Unregister(*this);
    }
}

void Rigidbody::OnDestroy() {
    // Unregisters first if still enabled; the flag makes this a no-op after an earlier disable.
    OnDisable();
    PhysicsWorld::Get().Forget(*this);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = Vector3::ClampMagnitude(w, maxAngularVelocity_);
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
    // A move still waiting for the next step would otherwise override this position.
    pendingPosition_.reset();
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
    pendingRotation_.reset();
}

Vector3 Rigidbody::VelocityChange(const Vector3& value, ForceMode mode) const {
    switch (mode) {
        case ForceMode::Force:
            // A force of 10 on mass 2 with a 0.02 s step adds 0.1 to the velocity.
            return value * (Time::fixedDeltaTime() / mass_);
        case ForceMode::Acceleration:
            return value * Time::fixedDeltaTime();
        case ForceMode::Impulse:
            return value / mass_;
        case ForceMode::VelocityChange:
            return value;
    }
    return Vector3::zero();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!isKinematic_) {
        velocity_ += VelocityChange(force, mode);
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!isKinematic_) {
        // Goes through the setter so that the sum stays within maxAngularVelocity_.
        SetAngularVelocity(angularVelocity_ + VelocityChange(torque, mode));
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    const Vector3 centre = this->position();
    // The centre is the fallback, so a body without live colliders is still pushed.
    Vector3 nearest = centre;
    float nearestDistance = Vector3::Distance(centre, position);
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        // The search also reaches child objects, whose colliders may belong to another body.
        if (collider->attachedRigidbody() != this || !collider->isLive()) {
            continue;
        }
        const Vector3 p = collider->ClosestPoint(position);
        const float d = Vector3::Distance(p, position);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = p;
        }
    }
    if (radius > 0.0f && nearestDistance > radius) {
        return;
    }
    // Force 100 with radius 10 at distance 4 gives 60.
    const float strength = radius > 0.0f ? force * (1.0f - nearestDistance / radius) : force;
    const Vector3 from = position - Vector3::up() * upwardsModifier;
    Vector3 direction = (nearest - from).normalized();
    // A blast exactly at the nearest point has no direction, so it pushes straight up.
    if (direction.sqrMagnitude() == 0.0f) {
        direction = Vector3::up();
    }
    AddForce(direction * strength, mode);
}

}  // namespace sv
