#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// A body the physics step moves. Kinematic bodies move only by MovePosition/MoveRotation (or
// their transform); dynamic ones (crates, wrecks, debris) fall under gravity onto the ground
// plane and static colliders. Angular values are radians per second.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect) { detectCollisions_ = detect; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass > 1e-7f ? mass : 1e-7f; }
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping) { linearDamping_ = damping < 0.0f ? 0.0f : damping; }
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping) { angularDamping_ = damping < 0.0f ? 0.0f : damping; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float max) { maxAngularVelocity_ = max < 0.0f ? 0.0f : max; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    // Each physics step sets a kinematic body's velocity from how far it carried the body.
    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v) { velocity_ = v; }
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);

    // The body's pose is its transform's world pose; setting it moves the body at once.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    // Applied at the next physics step; the last call before it wins.
    void MovePosition(const Vector3& position) { pendingPosition_ = position; }
    void MoveRotation(const Quaternion& rotation) { pendingRotation_ = rotation; }

    // Forces change the velocity of dynamic bodies; kinematic bodies ignore them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // The body is treated as having unit inertia per unit of mass.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` (lowered by `upwardsModifier` for the direction, which
    // lifts what it throws), fading linearly to nothing at `radius` from the body's nearest
    // collider point; a radius of 0 reaches everywhere at full strength.
    void AddExplosionForce(float force, const Vector3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    int physicsId() const { return physicsId_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    Vector3 VelocityChange(const Vector3& value, ForceMode mode) const;

    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    bool registered_ = false;
    int physicsId_ = -1;
};

}  // namespace sv
