#pragma once

#include "platform/engine/physics/PhysicsShape.h"

namespace sv {

// How far and which way the first shape must move to leave the second.
struct ShapeContact {
    Vector3 normal;  // unit; moves the first shape out of the second
    float depth = 0.0f;
    // Set when the second shape's face under the first is level: its height lets a body come
    // to rest exactly on it, the same height every step.
    bool levelFloor = false;
    float floorY = 0.0f;
};

// Where a ray or a swept sphere first meets a shape.
struct ShapeCastHit {
    float distance = 0.0f;
    Vector3 point;   // on the shape's surface
    Vector3 normal;  // the surface normal there
};

// Exact overlap, penetration and cast tests between world-space shapes.
class ShapeTests {
public:
    // Touching counts as overlapping.
    static bool Overlap(const PhysicsShape& a, const PhysicsShape& b);
    // The same for a sphere against a shape, without making the sphere's shape.
    static bool SphereOverlap(const Vector3& center, float radius, const PhysicsShape& shape);
    // False unless the shapes interpenetrate by more than zero.
    static bool Penetration(const PhysicsShape& a, const PhysicsShape& b, ShapeContact& contact);
    // `direction` must be a unit vector. A ray that starts inside the shape does not hit it.
    static bool Raycast(const PhysicsShape& shape, const Vector3& origin, const Vector3& direction,
                        float maxDistance, ShapeCastHit& hit);
    // Raycast in two halves, for a caller that keeps the nearest of many hits: the distance,
    // then the point and normal of the hit that is kept (with the same length asked).
    static bool RaycastDistance(const PhysicsShape& shape, const Vector3& origin,
                                const Vector3& direction, float maxDistance, float& distance);
    static void RaycastContact(const PhysicsShape& shape, const Vector3& origin,
                               const Vector3& direction, float maxDistance, float distance,
                               ShapeCastHit& hit);
    // A sphere of `radius` swept from `origin` along the unit `direction` (or the zero vector for
    // a cast that does not move). A sphere that starts overlapping hits at distance 0, with the
    // point nearest the origin and the normal against the direction.
    static bool SphereCast(const PhysicsShape& shape, const Vector3& origin, float radius,
                           const Vector3& direction, float maxDistance, ShapeCastHit& hit);
    // SphereCast in two halves, for a caller that orders many hits before it keeps a few: how
    // far the sphere goes before it meets the shape (`inside` when it starts overlapping it),
    // then the point and normal of a hit that is kept. Together they give SphereCast's hit.
    static bool SphereCastDistance(const PhysicsShape& shape, const Vector3& origin, float radius,
                                   const Vector3& direction, float maxDistance, float& distance,
                                   bool& inside);
    static void SphereCastContact(const PhysicsShape& shape, const Vector3& origin,
                                  const Vector3& direction, float distance, bool inside,
                                  ShapeCastHit& hit);
};

}  // namespace sv
