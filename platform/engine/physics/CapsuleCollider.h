#pragma once

#include "platform/engine/physics/Collider.h"

namespace sv {

// A capsule along one local axis (0 x, 1 y, 2 z); `height` includes both end caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);

    PhysicsShape BuildShape(const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) const override;

    // The shape of any capsule collider, shared with the character controller.
    static PhysicsShape CapsuleShape(const Vector3& center, float radius, float height, int axis,
                                     const Vector3& position, const Quaternion& rotation,
                                     const Vector3& scale);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace sv
