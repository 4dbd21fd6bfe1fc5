#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"

namespace sv {
namespace {

// Long or unbounded rays are clipped to this for the broad phase.
constexpr float kQueryReach = 1.0e5f;

// A shape that is no box counts as a sphere when its two end points coincide. The comparison is
// exact, so ends that differ by rounding take the general path in Collect.
bool IsSphere(const PhysicsShape& shape) {
    return !shape.isBox() && shape.a.x == shape.b.x && shape.a.y == shape.b.y &&
           shape.a.z == shape.b.z;
}

}  // namespace

// Needed where the grid is asked by bounds alone, without a filter. It has to agree with FilterOf,
// or box and sphere overlaps would see different colliders.
bool PhysicsWorld::PassesQuery(const ColliderSlot& slot, int layerMask,
                               QueryTriggerInteraction triggers) const {
    if (!slot.live) {
        return false;
    }
    if (!LayerMask::Contains(layerMask, slot.layer)) {
        return false;
    }
    if (slot.trigger) {
        const bool hit = triggers == QueryTriggerInteraction::Collide ||
                         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        return hit;
    }
    return true;
}

SpatialGrid::Filter PhysicsWorld::FilterOf(int layerMask, QueryTriggerInteraction triggers) const {
    // The cast keeps the bit pattern, so a mask of -1 becomes all 32 bits set.
    return {static_cast<std::uint32_t>(layerMask),
            triggers == QueryTriggerInteraction::Collide ||
                (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers)};
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    // Infinity passes and is clipped below.
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) {
        return false;
    }
    SyncIfAuto();
    const float reach = Mathf::Min(maxDistance, kQueryReach);
    bool found = false;
    int bestId = -1;
    float bestDistance = 0.0f;
    grid_.QuerySweep(origin, dir, reach, 0.0f, FilterOf(layerMask, triggers), swept_);
    // Candidates may come in any order, so equal distances go to the lower id: with ids 9 and 3
    // both hit at 5.0, 3 wins either way. That is why bounds entered exactly at the best distance
    // are still tested.
    for (const SpatialGrid::Found& f : swept_.found()) {
        float distance = 0.0f;
        // A collider whose bounds the ray enters beyond the best hit cannot beat it.
        if ((!found || f.at <= bestDistance) &&
            ShapeTests::RaycastDistance(colliders_[f.id].shape, origin, dir, reach, distance) &&
            (!found || distance < bestDistance ||
             (distance == bestDistance && f.id < bestId))) {
            bestDistance = distance;
            bestId = f.id;
            found = true;
        }
    }
    // The point and normal of the nearest alone.
    if (found && hit != nullptr) {
        const ColliderSlot& slot = colliders_[bestId];
        ShapeCastHit h;
        ShapeTests::RaycastContact(slot.shape, origin, dir, reach, bestDistance, h);
        *hit = RaycastHit{h.point, h.normal, h.distance, slot.collider};
    }
    return found;
}

int PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                             std::span<RaycastHit> results) {
    // A zero radius is accepted, while a negative or NaN one finds nothing.
    if (results.empty() || !(radius >= 0.0f)) {
        return 0;
    }
    SyncIfAuto();
    const Vector3 dir = direction.normalized();
    // With no direction the reach is zero and only the starting sphere is tested. A negative
    // distance is clamped to the same case, where Raycast would return false.
    const float reach =
        dir.sqrMagnitude() > 0.0f ? Mathf::Clamp(maxDistance, 0.0f, kQueryReach) : 0.0f;
    std::vector<CastFound>& hits = castHits_;
    hits.clear();
    // Asked for the nearest hit alone, a collider whose bounds the sweep enters beyond the
    // nearest so far cannot beat it.
    float nearest = Mathf::Infinity;
    grid_.QuerySweep(origin, dir, reach, radius, FilterOf(layerMask, triggers), swept_);
    for (const SpatialGrid::Found& f : swept_.found()) {
        float distance = 0.0f;
        bool inside = false;
        if (f.at <= nearest && ShapeTests::SphereCastDistance(colliders_[f.id].shape, origin,
                                                              radius, dir, reach, distance,
                                                              inside)) {
            hits.push_back({distance, f.id, inside});
            // With room for more than one hit, a farther collider may still be wanted, so the
            // cutoff stays at infinity.
            if (results.size() == 1) {
                nearest = Mathf::Min(nearest, distance);
            }
        }
    }
    // Only the hits that fit in `results` need their order; a cast meets a handful, which an
    // insertion sort orders soonest.
    const std::size_t count = std::min(hits.size(), results.size());
    auto before = [](const CastFound& a, const CastFound& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.id < b.id;
    };
    if (hits.size() <= 16) {
        for (std::size_t i = 1; i < hits.size(); ++i) {
            // Copied out first, because shifting the larger hits up overwrites this place.
            const CastFound next = hits[i];
            std::size_t j = i;
            for (; j > 0 && before(next, hits[j - 1]); --j) {
                hits[j] = hits[j - 1];
            }
            hits[j] = next;
        }
    } else {
        // With 40 hits and room for 8, only the first 8 end up in order; the rest are never read.
        std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count),
                          hits.end(), before);
    }
    // The point and normal of the kept hits alone, one after another with nothing between.
    for (std::size_t i = 0; i < count; ++i) {
        const CastFound& f = hits[i];
        ShapeCastHit h;
        ShapeTests::SphereCastContact(colliders_[f.id].shape, origin, dir, f.distance, f.inside,
                                      h);
        results[i] = RaycastHit{h.point, h.normal, h.distance, componentOf_[f.id]};
    }
    return static_cast<int>(count);
}

std::size_t PhysicsWorld::Collect(const PhysicsShape& shape, int layerMask,
                                  QueryTriggerInteraction triggers) {
    SyncIfAuto();
    // Ids are indexes into colliders_, so this room covers whichever are added.
    found_.Reserve(colliders_.size());
    if (!IsSphere(shape)) {
        std::size_t count = 0;
        // The grid compares bounds only here, so layer, trigger and exact shape are checked for
        // each candidate.
        grid_.Query(shape.bounds(), [&](int id) {
            const ColliderSlot& slot = colliders_[id];
            if (PassesQuery(slot, layerMask, triggers) && ShapeTests::Overlap(shape, slot.shape)) {
                found_.Add(id);
                ++count;
            }
        });
        return count;
    }
    // A collider whose bounds lie inside the sphere needs no exact test.
    grid_.QuerySphere(shape.a, shape.radius, FilterOf(layerMask, triggers), within_);
    found_.AddAll(within_.inside());
    for (const int id : within_.edge()) {
        found_.AddIf(id, ShapeTests::SphereOverlap(shape.a, shape.radius, colliders_[id].shape));
    }
    // Edge candidates count even when their exact test failed: 3 inside and 5 on the edge return
    // 8, though found_ may hold only 5.
    return within_.inside().size() + within_.edge().size();
}

std::size_t PhysicsWorld::WriteFound(std::span<Collider*> out) {
    // Every id is taken out of the set, the ones beyond the room as well.
    std::size_t count = 0;
    Collider** const at = out.data();
    const std::size_t room = out.size();
    found_.Drain([&](int id) {
        if (count < room) {
            at[count] = componentOf_[id];
        }
        // Counts past the room too, so the result is cut back to what was written.
        ++count;
    });
    return std::min(count, room);
}

void PhysicsWorld::Overlap(const PhysicsShape& shape, int layerMask,
                           QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    // Sized to the upper bound first so that WriteFound has room for every id, then trimmed to the
    // number written, such as 8 down to 5.
    out.resize(Collect(shape, layerMask, triggers));
    out.resize(WriteFound(out));
}

std::size_t PhysicsWorld::Overlap(const PhysicsShape& shape, int layerMask,
                                  QueryTriggerInteraction triggers, std::span<Collider*> out) {
    // Written as the grid hands them over, in no order of ids: the same world gives the same
    // order, and a caller that needs another sorts what it got.
    SyncIfAuto();
    Collider** const at = out.data();
    const std::size_t room = out.size();
    std::size_t count = 0;
    if (!IsSphere(shape)) {
        grid_.Query(shape.bounds(), [&](int id) {
            const ColliderSlot& slot = colliders_[id];
            if (count < room && PassesQuery(slot, layerMask, triggers) &&
                ShapeTests::Overlap(shape, slot.shape)) {
                at[count++] = componentOf_[id];
            }
        });
        return count;
    }
    grid_.QuerySphere(shape.a, shape.radius, FilterOf(layerMask, triggers), within_);
    for (const int id : within_.inside()) {
        if (count == room) {
            return count;
        }
        at[count++] = componentOf_[id];
    }
    for (const int id : within_.edge()) {
        if (count == room) {
            return count;
        }
        if (ShapeTests::SphereOverlap(shape.a, shape.radius, colliders_[id].shape)) {
            at[count++] = componentOf_[id];
        }
    }
    return count;
}

}  // namespace sv
