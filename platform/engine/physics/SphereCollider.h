#pragma once

#include "platform/engine/physics/Collider.h"

namespace sv {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // The radius grows with the largest axis of the lossy scale.
    PhysicsShape BuildShape(const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace sv
