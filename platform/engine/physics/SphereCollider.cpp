/*
 * Turns a local centre and radius into a world-space physics shape; both setters mark the shape
 * dirty after storing.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <cmath>

namespace sv {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

PhysicsShape SphereCollider::BuildShape(const Vector3& position, const Quaternion& rotation,
                                        const Vector3& scale) const {
    // Absolute values let a mirrored axis count by its size: scale (-3, 1, 2) gives 3.
    const float grow =
        std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
    return PhysicsShape::Sphere(position + rotation * Vector3::Scale(center_, scale),
                                radius_ * grow);
}

}  // namespace sv
