/*
 * Builds world-space capsules and boxes and answers their bounds, nearest point and lowest height.
 * A shape is a plain value tagged by its kind; box questions work along the three unit axes,
 * capsule questions along the segment and radius.
 */
#include "platform/engine/physics/PhysicsShape.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace sv {

PhysicsShape PhysicsShape::Sphere(const Vector3& center, float radius) {
    return Capsule(center, center, radius);
}

PhysicsShape PhysicsShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    PhysicsShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    // The midpoint is filled in for capsules too, so `center` holds for both kinds.
    s.center = (a + b) * 0.5f;
    return s;
}

PhysicsShape PhysicsShape::Box(const Vector3& center, const Quaternion& rotation,
                               const Vector3& halfExtents) {
    PhysicsShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes[0] = rotation * Vector3::right();
    s.axes[1] = rotation * Vector3::up();
    s.axes[2] = rotation * Vector3::forward();
    s.halfExtents = halfExtents;
    return s;
}

Bounds PhysicsShape::bounds() const {
    Bounds out;
    if (kind == Kind::Capsule) {
        const Vector3 r{radius, radius, radius};
        const Vector3 lo = Vector3::Min(a, b);
        const Vector3 hi = Vector3::Max(a, b);
        out.SetMinMax(lo - r, hi + r);
        return out;
    }
    Vector3 ext;
    // Each world extent sums what the three axes reach in that direction. Half sizes (2, 1, 1)
    // turned 45 degrees about Y give x = 0.707 * 2 + 0.707 * 1, about 2.12.
    for (int i = 0; i < 3; ++i) {
        ext.x += std::fabs(axes[i].x) * halfExtents[i];
        ext.y += std::fabs(axes[i].y) * halfExtents[i];
        ext.z += std::fabs(axes[i].z) * halfExtents[i];
    }
    out.center = center;
    out.extents = ext;
    return out;
}

Vector3 PhysicsShape::ToBoxLocal(const Vector3& p) const {
    const Vector3 d = p - center;
    return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
}

Vector3 PhysicsShape::FromBoxLocal(const Vector3& local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

Vector3 PhysicsShape::ClosestPoint(const Vector3& p) const {
    if (kind == Kind::Box) {
        Vector3 local = ToBoxLocal(p);
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(local[i]) > halfExtents[i]) {
                inside = false;
                local[i] = Mathf::Clamp(local[i], -halfExtents[i], halfExtents[i]);
            }
        }
        // An inside point is returned as it came, without the rounding of a trip through the box's
        // frame. Outside, with half sizes (1, 1, 1), local (3, 0.5, 0) is clamped to (1, 0.5, 0).
        return inside ? p : FromBoxLocal(local);
    }
    return ClosestPointOnCapsule(p);
}

float PhysicsShape::LowestY() const {
    if (kind == Kind::Capsule) {
        return Mathf::Min(a.y, b.y) - radius;
    }
    float reach = 0.0f;
    for (int i = 0; i < 3; ++i) {
        reach += std::fabs(axes[i].y) * halfExtents[i];
    }
    return center.y - reach;
}

}  // namespace sv
