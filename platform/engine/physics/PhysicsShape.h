#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

// A collider's shape in world space. Spheres are capsules whose two ends coincide, so the
// exact tests only need two kinds: a swept sphere (segment plus radius) and an oriented box.
struct PhysicsShape {
    enum class Kind : std::uint8_t { Capsule, Box };

    Kind kind = Kind::Capsule;
    // Capsule: the segment between the centres of its two end spheres.
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
    // Box: centre, unit axes (the box's local x, y, z in world space) and half-size.
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;

    static PhysicsShape Sphere(const Vector3& center, float radius);
    static PhysicsShape Capsule(const Vector3& a, const Vector3& b, float radius);
    static PhysicsShape Box(const Vector3& center, const Quaternion& rotation,
                            const Vector3& halfExtents);

    bool isBox() const { return kind == Kind::Box; }
    Bounds bounds() const;
    // The point of the solid nearest to `p`; `p` itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& p) const;
    // The same for a capsule (or sphere), for a caller that knows the kind.
    Vector3 ClosestPointOnCapsule(const Vector3& p) const;
    // The lowest height the solid reaches.
    float LowestY() const;

    // Box helpers: a point in the box's own frame and back.
    Vector3 ToBoxLocal(const Vector3& p) const;
    Vector3 FromBoxLocal(const Vector3& local) const;
};

inline Vector3 PhysicsShape::ClosestPointOnCapsule(const Vector3& p) const {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    const float t = len2 > 0.0f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
    const Vector3 onAxis = a + ab * t;
    const Vector3 d = p - onAxis;
    const float dist2 = d.sqrMagnitude();
    if (dist2 <= radius * radius) {
        return p;
    }
    return onAxis + d * (radius / std::sqrt(dist2));
}

}  // namespace sv
