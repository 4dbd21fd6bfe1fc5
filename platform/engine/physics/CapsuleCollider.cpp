/*
 * Builds a world-space capsule from local dimensions, as two end-sphere centres and a radius. The
 * setters mark the shape dirty, and the static builder keeps no state, so other colliders can
 * reuse it.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace sv {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    // Clamped because the value later indexes vector components.
    direction_ = Mathf::Clamp(axis, 0, 2);
    MarkShapeDirty();
}

PhysicsShape CapsuleCollider::BuildShape(const Vector3& position, const Quaternion& rotation,
                                         const Vector3& scale) const {
    return CapsuleShape(center_, radius_, height_, direction_, position, rotation, scale);
}

PhysicsShape CapsuleCollider::CapsuleShape(const Vector3& center, float radius, float height,
                                           int axis, const Vector3& position,
                                           const Quaternion& rotation, const Vector3& scale) {
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const float along = std::fabs(scale[axis]);
    // The cross-section must stay round, so the larger of the two sideways scales applies.
    const float across =
        std::fmax(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    const float r = radius * across;
    // With radius 0.5, height 2 and scale (2, 1, 1) along y, r is 1 and half is 0, which leaves a
    // sphere.
    const float half = std::fmax(0.0f, height * along * 0.5f - r);
    const Vector3 mid = position + rotation * Vector3::Scale(center, scale);
    const Vector3 offset = (rotation * localAxis) * half;
    return PhysicsShape::Capsule(mid - offset, mid + offset, r);
}

}  // namespace sv
