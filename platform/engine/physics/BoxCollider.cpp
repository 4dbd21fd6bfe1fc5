/*
 * Turns the box's local centre and size into a world-space shape, and marks the shape dirty on
 * each change.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <cmath>

namespace sv {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeDirty();
}

PhysicsShape BoxCollider::BuildShape(const Vector3& position, const Quaternion& rotation,
                                     const Vector3& scale) const {
    // Absolute values keep the half extents non-negative under mirrored scales; the centre keeps
    // the sign.
    const Vector3 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                       std::fabs(size_.z * scale.z) * 0.5f};
    return PhysicsShape::Box(position + rotation * Vector3::Scale(center_, scale), rotation, half);
}

}  // namespace sv
