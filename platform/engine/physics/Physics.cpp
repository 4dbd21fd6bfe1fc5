/*
 * Static front of the single PhysicsWorld. Settings are read and written straight in the world's
 * fields, so there is no second copy to keep in step. Queries pass on the caller's layer mask and
 * trigger rule; the overlap queries first turn their arguments into a PhysicsShape. The variants
 * of a query differ mainly in how much they ask back: a yes or no, one hit, a caller's buffer or a
 * growing vector.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>

#include "platform/engine/physics/PhysicsWorld.h"

namespace sv {

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    // Like the other settings here, this lasts until the world's Reset, which puts back its
    // default of (0, -9.81, 0).
    PhysicsWorld::Get().gravity = gravity;
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}
bool Physics::autoSyncTransforms() {
    return PhysicsWorld::Get().autoSyncTransforms;
}
void Physics::SetAutoSyncTransforms(bool sync) {
    PhysicsWorld::Get().autoSyncTransforms = sync;
}
void Physics::SyncTransforms() {
    // Refits the colliders marked stale since the last sync; needed by hand when
    // autoSyncTransforms is off and a query must see fresh poses.
    PhysicsWorld::Get().SyncTransforms();
}
bool Physics::groundPlaneEnabled() {
    return PhysicsWorld::Get().groundPlaneEnabled;
}
void Physics::SetGroundPlaneEnabled(bool enabled) {
    PhysicsWorld::Get().groundPlaneEnabled = enabled;
}
float Physics::groundHeight() {
    return PhysicsWorld::Get().groundHeight;
}
void Physics::SetGroundHeight(float height) {
    PhysicsWorld::Get().groundHeight = height;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The pair is symmetric, so the order of the two layers does not matter. A layer outside 0 to
    // 31 logs an error and changes nothing.
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // The null pointer stands for a caller who wants the yes or no without the details of the hit.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers,
                                       nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    // Hits are written nearest first, so a span of one element over `hit` receives the nearest,
    // and a count above 0 becomes true.
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                          triggers, std::span<RaycastHit>(&hit, 1)) > 0;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                          triggers, results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    // The vector grows with the result, so nothing is cut off as it can be with a fixed buffer.
    PhysicsWorld::Get().Overlap(PhysicsShape::Sphere(position, radius), layerMask, triggers, found);
    return found;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    // The span's size caps the count: with room for 4 colliders the return is at most 4, even if
    // more overlap.
    return static_cast<int>(PhysicsWorld::Get().Overlap(PhysicsShape::Sphere(position, radius),
                                                        layerMask, triggers, results));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    Collider* first = nullptr;
    // One slot is enough to tell some from none; which collider lands in it is not reported.
    return PhysicsWorld::Get().Overlap(PhysicsShape::Sphere(position, radius), layerMask,
                                       triggers, std::span<Collider*>(&first, 1)) > 0;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    // The box takes half sizes: a box 2 wide, 4 high and 6 deep is passed as (1, 2, 3).
    PhysicsWorld::Get().Overlap(PhysicsShape::Box(center, orientation, halfExtents), layerMask,
                                triggers, found);
    return found;
}

}  // namespace sv
