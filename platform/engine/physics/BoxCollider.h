/*
 * Declares a box-shaped collider whose centre and size are in local units, scaled only when
 * BuildShape runs.
 */
#pragma once

#include "platform/engine/physics/Collider.h"

namespace sv {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return size_; }
    // Takes full edge lengths, not half extents; the default is a unit cube.
    void SetSize(const Vector3& size);

    PhysicsShape BuildShape(const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace sv
