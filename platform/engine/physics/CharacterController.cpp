/*
 * Moves an upright capsule by request and reports what it touched. Move shifts the transform
 * first, lets the physics world resolve contacts there, then records grounding, flags and velocity
 * from the outcome.
 */
#include "platform/engine/physics/CharacterController.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace sv {

void CharacterController::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

PhysicsShape CharacterController::BuildShape(const Vector3& position,
                                             const Quaternion& /*rotation*/,
                                             const Vector3& scale) const {
    // Stays upright whatever the object's rotation.
    return CapsuleCollider::CapsuleShape(center_, radius_, height_, 1, position,
                                         Quaternion::identity(), scale);
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // An inactive controller does not move and keeps its earlier grounding, flags and velocity.
    if (!isLive()) {
        Debug::LogWarning("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    Transform* t = transform();
    const Vector3 start = t->position();
    t->SetPosition(start + motion);
    // Slopes are compared by cosine, so a steeper limit gives a smaller number: 60 degrees becomes
    // 0.5.
    const float floorCos = std::cos(slopeLimit_ * Mathf::Deg2Rad);
    const PhysicsWorld::Support support = PhysicsWorld::Get().ResolveCharacter(*this, floorCos);
    isGrounded_ = support.grounded;
    flags_ = CollisionFlags::None;
    if (support.grounded) {
        flags_ = flags_ | CollisionFlags::Below;
    }
    if (support.sides) {
        flags_ = flags_ | CollisionFlags::Sides;
    }
    if (support.above) {
        flags_ = flags_ | CollisionFlags::Above;
    }
    const float dt = Time::deltaTime();
    // Measured from the position after resolving, so it reflects the distance really covered: 0.2
    // in 0.02 s is 10, even if 1 was asked for. A zero delta time gives zero.
    velocity_ = dt > 0.0f ? (t->position() - start) / dt : Vector3::zero();
    return flags_;
}

}  // namespace sv
