#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/RaycastHit.h"

namespace sv {

class Collider;

// The physics settings and queries. Queries see colliders where their transforms stand now
// (while autoSyncTransforms is on, the default) and hit triggers unless told otherwise; the
// layer collision matrix filters contacts and triggers, not queries.
class Physics {
public:
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool sync);
    static void SyncTransforms();
    // Dynamic bodies, moved bodies and character controllers stand on a level plane at this
    // height, as if the battlefield's ground were a collider on every layer.
    static bool groundPlaneEnabled();
    static void SetGroundPlaneEnabled(bool enabled);
    static float groundHeight();
    static void SetGroundHeight(float height);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = LayerMask::DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills `results` nearest first (ties by collider id); colliders the sphere already
    // overlaps come first at distance 0. Returns how many were written, at most its size.
    static int SphereCastNonAlloc(
        const Vector3& origin, float radius, const Vector3& direction,
        std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
        int layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The overlaps that return a list hand it back by collider id, for callers that act on
    // each hit in turn (a blast that may kill); those into a caller's buffer fill it in no
    // promised order (the same world gives the same order), as many as it holds, and return
    // how many they wrote.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = LayerMask::Everything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(
        const Vector3& position, float radius, std::span<Collider*> results,
        int layerMask = LayerMask::Everything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius,
                            int layerMask = LayerMask::DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity(),
        int layerMask = LayerMask::Everything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace sv
