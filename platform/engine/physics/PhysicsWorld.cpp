/*
 * Keeps the slot tables that mirror colliders and rigid bodies, and brings them up to date with
 * the transforms lazily. A collider's id indexes three parallel arrays (colliders_, componentOf_,
 * syncs_); a live one also sits in grid_, and in staticGrid_ when it is neither a trigger nor
 * body-like. A moved transform or changed setting only queues the id on moved_. The refit that
 * rebuilds shape, bounds and grid entries runs in SyncTransforms, or sooner when ShapeOf or BodyOf
 * asks about that collider. Ids are handed out by Register and given up by Forget, while
 * Unregister keeps them.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {
namespace {

// A free slot, reused last-freed first so ids stay small and the same runs give the same ids.
template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& freeIds) {
    if (!freeIds.empty()) {
        const int id = freeIds.back();
        freeIds.pop_back();
        return id;
    }
    // Growth can move the slots, so callers take references into the table only after this call.
    slots.emplace_back();
    return static_cast<int>(slots.size()) - 1;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    if (!world.installed_) {
        world.installed_ = true;
        PlayerLoop::AddSystem(
            FramePhase::FixedStep, LoopOrder::Physics, "physics",
            [] { Get().Step(Time::fixedDeltaTime()); }, [] { Get().Reset(); });
        world.ResetLayerMatrix();
    }
    return world;
}

// Components keep their old physicsId_ and transforms their old watch. SlotOf and WatchedHead
// compare pointers as well as numbers, so a leftover id does not pass for whatever fills that slot
// next. installed_ stays set, so the step is not added to the loop again.
void PhysicsWorld::Reset() {
    colliders_.clear();
    componentOf_.clear();
    syncs_.clear();
    freeColliders_.clear();
    dispatching_ = false;
    retiredColliders_.clear();
    bodies_.clear();
    freeBodies_.clear();
    grid_.Clear();
    staticGrid_.Clear();
    // Counted up rather than zeroed, so a version remembered from before the reset does not match.
    ++staticsVersion_;
    ResetLayerMatrix();
    pairs_.clear();
    moved_.clear();
    found_.Clear();
    gravity = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers = true;
    autoSyncTransforms = true;
    groundPlaneEnabled = true;
    groundHeight = 0.0f;
}

// ---- layers ---------------------------------------------------------------------------

void PhysicsWorld::ResetLayerMatrix() {
    // With the current layer table, row 11 (LeaderAura) starts as ~0x300, ignoring all but layers
    // 8 and 9; row 7 (Enemy) starts as 0x800, ignoring only the aura; row 8 (Friendly) starts as
    // 0.
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer) {
        ignored_[static_cast<std::size_t>(layer)] =
            static_cast<std::uint32_t>(LayerMask::IgnoredAtStart(layer));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 ||
        layer2 >= LayerMask::LayerCount) {
        Debug::LogError("Layer numbers must be between 0 and 31");
        return;
    }
    const std::uint32_t bit1 = 1u << layer1;
    const std::uint32_t bit2 = 1u << layer2;
    // Both rows change together, which keeps the matrix symmetric: ignoring 7 and 11 sets 0x800 in
    // row 7 and 0x80 in row 11.
    if (ignore) {
        ignored_[layer1] |= bit2;
        ignored_[layer2] |= bit1;
    } else {
        ignored_[layer1] &= ~bit2;
        ignored_[layer2] &= ~bit1;
    }
}

// ---- registry -------------------------------------------------------------------------

int PhysicsWorld::SlotOf(const Collider& collider) const {
    const int id = collider.physicsId_;
    return id >= 0 && id < static_cast<int>(colliders_.size()) &&
                   colliders_[id].collider == &collider
               ? id
               : -1;
}

int PhysicsWorld::SlotOf(const Rigidbody& body) const {
    const int id = body.physicsId_;
    return id >= 0 && id < static_cast<int>(bodies_.size()) && bodies_[id].body == &body ? id : -1;
}

void PhysicsWorld::Register(Collider& collider) {
    int id = SlotOf(collider);
    if (id < 0) {
        id = TakeSlot(colliders_, freeColliders_);
        // The parallel arrays grow in step with colliders_, before any of them is indexed by the
        // new id.
        syncs_.resize(colliders_.size());
        componentOf_.resize(colliders_.size());
        collider.physicsId_ = id;
    }
    // A collider registered again while live must leave its transform's list first; the fresh
    // SyncSlot below would wipe its link and cut off the colliders behind it.
    if (syncs_[id].live) {
        UnwatchTransform(id);
    }
    ColliderSlot& slot = colliders_[id];
    slot = ColliderSlot{};
    slot.collider = &collider;
    componentOf_[id] = &collider;
    slot.gameObject = collider.gameObject();
    slot.layer = slot.gameObject->layer();
    slot.live = true;
    syncs_[id] = SyncSlot{};
    syncs_[id].transform = collider.transform();
    syncs_[id].live = true;
    WatchTransform(id);
    slot.characterController = collider.isCharacterController();
    AttachToBody(id, ResolveBodyId(collider));
    // Comes last because the grid tag and the static test read the layer, trigger, body and
    // controller state in the slot.
    Rebuild(id);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const int id = SlotOf(collider);
    if (id < 0 || !syncs_[id].live) {
        return;
    }
    // Must precede clearing `live`: WatchedHead rejects a head that is not live, and the watch
    // would then not pass to the next collider on the transform.
    UnwatchTransform(id);
    colliders_[id].live = false;
    syncs_[id].live = false;
    AttachToBody(id, -1);
    grid_.Remove(id);
    // AttachToBody returns early for a collider that had no body, so the static grid entry is
    // removed here.
    IndexStatic(id);
    // Leaving silently: no exit for contacts that end because the collider went away.
    DropPairsOf(id);
}

// Ends the registration and gives up the id. While dispatching_ is set the id goes to
// retiredColliders_ instead of the free list, so TakeSlot cannot give it to a new collider in the
// meantime.
void PhysicsWorld::Forget(Collider& collider) {
    const int id = SlotOf(collider);
    if (id < 0) {
        return;
    }
    Unregister(collider);
    colliders_[id] = ColliderSlot{};
    componentOf_[id] = nullptr;
    syncs_[id] = SyncSlot{};
    (dispatching_ ? retiredColliders_ : freeColliders_).push_back(id);
    collider.physicsId_ = -1;
}

void PhysicsWorld::MarkDirty(const Collider& collider) {
    if (const int id = SlotOf(collider); id >= 0) {
        syncs_[id].floorKnown = false;
        MarkStale(id);
    }
}

void PhysicsWorld::RefreshLayer(const Collider& collider) {
    if (const int id = SlotOf(collider); id >= 0) {
        ColliderSlot& slot = colliders_[id];
        slot.layer = slot.gameObject->layer();
        if (slot.live) {
            // Only the tag depends on the layer, so the stored bounds are reused and staticGrid_,
            // which is given no tag, is left alone.
            grid_.Update(id, slot.bounds, TagOf(slot));
        }
    }
}

SpatialGrid::Tag PhysicsWorld::TagOf(const ColliderSlot& slot) {
    const bool named = slot.layer >= 0 && slot.layer < LayerMask::LayerCount;
    // Standing soldiers turn about the vertical, which leaves their capsules upright but for
    // rounding; that much the grid's band around the exact answer covers.
    constexpr float kUpright = 1e-4f;
    const PhysicsShape& shape = slot.shape;
    // True when the shape seen from above is a circle. A sphere qualifies because its ends
    // coincide; a capsule with end centres 1 unit apart, tilted 1 degree towards x, is off by
    // about 0.017 and does not.
    const bool round = !shape.isBox() && std::fabs(shape.a.x - shape.b.x) <= kUpright &&
                       std::fabs(shape.a.z - shape.b.z) <= kUpright;
    // An out-of-range layer gets an empty mask, which also avoids shifting by 32 or more.
    return {named ? 1u << slot.layer : 0u, slot.trigger, round};
}

void PhysicsWorld::MarkStale(int id) {
    // The flag keeps an id from being queued again while it is still waiting for a refit.
    if (!syncs_[id].stale) {
        syncs_[id].stale = true;
        moved_.push_back(id);
    }
}

// ---- watched transforms -------------------------------------------------------------------

int PhysicsWorld::WatchedHead(const Transform& transform) const {
    // The watch key is the id of the first collider in a list linked through nextOnTransform,
    // since several colliders can share one transform. Returns -1 unless that slot is live and
    // still belongs to this transform.
    const int key = transform.watchKey();
    return transform.watcher() == this && key >= 0 && key < static_cast<int>(syncs_.size()) &&
                   syncs_[key].live && syncs_[key].transform == &transform
               ? key
               : -1;
}

void PhysicsWorld::OnTransformMoved(Transform& transform, int key) {
    if (WatchedHead(transform) != key) {
        return;  // a watch left over from before a reset
    }
    for (int id = key; id >= 0; id = syncs_[id].nextOnTransform) {
        MarkStale(id);
    }
}

void PhysicsWorld::WatchTransform(int id) {
    Transform& t = *syncs_[id].transform;
    if (const int head = WatchedHead(t); head >= 0 && head != id) {
        // Inserted right behind the head, so the transform's watch need not change: adding 9 to 4
        // -> 7 gives 4 -> 9 -> 7.
        syncs_[id].nextOnTransform = syncs_[head].nextOnTransform;
        syncs_[head].nextOnTransform = id;
        return;
    }
    syncs_[id].nextOnTransform = -1;
    t.Watch(this, id);
}

void PhysicsWorld::UnwatchTransform(int id) {
    Transform& t = *syncs_[id].transform;
    const int head = WatchedHead(t);
    const int next = syncs_[id].nextOnTransform;
    syncs_[id].nextOnTransform = -1;
    if (head == id) {
        // The next collider becomes the head; if there is none, the watch is cleared with key -1.
        t.Watch(next >= 0 ? this : nullptr, next);
        return;
    }
    for (int at = head; at >= 0; at = syncs_[at].nextOnTransform) {
        if (syncs_[at].nextOnTransform == id) {
            syncs_[at].nextOnTransform = next;
            return;
        }
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    int id = SlotOf(body);
    if (id < 0) {
        id = TakeSlot(bodies_, freeBodies_);
        body.physicsId_ = id;
    }
    bodies_[id] = BodySlot{};
    bodies_[id].body = &body;
    bodies_[id].transform = body.transform();
    bodies_[id].live = true;
    std::vector<int> below;
    for (Collider* c : body.GetComponentsInChildren<Collider>(true)) {
        if (const int at = SlotOf(*c); at >= 0) {
            below.push_back(at);
        }
    }
    // Each collider looks for its nearest live body again, so those under a nested live body stay
    // with it. This body's slot has to be live by now, or the search would pass over it.
    ReresolveBodies(below);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    const int id = SlotOf(body);
    if (id < 0) {
        return;
    }
    // Cleared first so that the search below skips this body and can settle on one further up.
    bodies_[id].live = false;
    // A copy, because AttachToBody erases from the slot's own list during the loop.
    const std::vector<int> carried = bodies_[id].colliders;
    ReresolveBodies(carried);
}

void PhysicsWorld::Forget(Rigidbody& body) {
    const int id = SlotOf(body);
    if (id < 0) {
        return;
    }
    Unregister(body);
    bodies_[id] = BodySlot{};
    freeBodies_.push_back(id);
    body.physicsId_ = -1;
}

int PhysicsWorld::ResolveBodyId(const Collider& collider) const {
    if (collider.isCharacterController()) {
        return -1;
    }
    for (const Transform* t = collider.transform(); t != nullptr; t = t->parent()) {
        if (const Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) {
            // A body that is unregistered or not live does not end the search; the walk goes on to
            // the parents.
            if (const int id = SlotOf(*rb); id >= 0 && bodies_[id].live) {
                return id;
            }
        }
    }
    return -1;
}

void PhysicsWorld::ReresolveBodies(const std::vector<int>& colliderIds) {
    for (const int id : colliderIds) {
        ReresolveBody(id);
    }
}

void PhysicsWorld::ReresolveBody(int colliderId) {
    ColliderSlot& slot = colliders_[colliderId];
    const int body = ResolveBodyId(*slot.collider);
    // A collider that is not live is left as it is, since Register resolves its body afresh. After
    // a change of body its old pairs are dropped without exit events.
    if (slot.live && body != slot.body) {
        AttachToBody(colliderId, body);
        DropPairsOf(colliderId);
    }
}

void PhysicsWorld::AttachToBody(int colliderId, int bodyId) {
    ColliderSlot& slot = colliders_[colliderId];
    if (slot.body == bodyId) {
        return;
    }
    if (slot.body >= 0) {
        std::erase(bodies_[slot.body].colliders, colliderId);
    }
    slot.body = bodyId;
    slot.receiversFresh = false;
    if (bodyId >= 0) {
        auto& list = bodies_[bodyId].colliders;
        // Keeps the list in ascending id order, whatever order the colliders were attached in.
        list.insert(std::lower_bound(list.begin(), list.end(), colliderId), colliderId);
    }
    IndexStatic(colliderId);
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    const int id = SlotOf(collider);
    if (id < 0) {
        return nullptr;
    }
    // A pending move may include a new parent, so the body is settled before it is read.
    if (colliders_[id].live && syncs_[id].stale) {
        Refit(id);
    }
    const int body = colliders_[id].body;
    return body >= 0 ? bodies_[body].body : nullptr;
}

PhysicsShape PhysicsWorld::ShapeOf(const Collider& collider) {
    const int id = SlotOf(collider);
    if (id >= 0 && colliders_[id].live) {
        if (syncs_[id].stale) {
            Refit(id);
        }
        return colliders_[id].shape;
    }
    // A collider outside physics has no maintained shape, so one is built from the current pose
    // and not stored.
    const Transform* t = collider.transform();
    return collider.BuildShape(t->position(), t->rotation(), t->lossyScale());
}

void PhysicsWorld::DropPairsOf(int colliderId) {
    std::erase_if(pairs_,
                  [colliderId](const Pair& p) { return p.lo == colliderId || p.hi == colliderId; });
}

// ---- transform sync ---------------------------------------------------------------------

bool PhysicsWorld::Reparented(int id) const {
    const SyncSlot& slot = syncs_[id];
    if (slot.depth == 0) {
        return true;  // a chain deeper than the snapshot: look again every time
    }
    const Transform* t = slot.transform;
    // The snapshot runs up to the root, whose recorded parent is null, so a new parent above the
    // old root is noticed too.
    for (int i = 0; i < slot.depth; ++i) {
        if (t != slot.chain[i].transform || t->parent() != slot.chain[i].parent) {
            return true;
        }
        t = t->parent();
    }
    return false;
}

void PhysicsWorld::Refit(int id) {
    // Checked before Rebuild, which overwrites the snapshot this compares against.
    if (Reparented(id)) {
        ReresolveBody(id);
    }
    Rebuild(id);
}

void PhysicsWorld::Rebuild(int id) {
    ColliderSlot& slot = colliders_[id];
    SyncSlot& sync = syncs_[id];
    const Transform* t = sync.transform;
    slot.shape = slot.collider->BuildShape(t->position(), t->rotation(), t->lossyScale());
    slot.bounds = slot.shape.bounds();
    slot.trigger = slot.collider->isTrigger();
    sync.stale = false;
    // Remember the parent chain; below a chain deeper than this, each refit looks for the
    // body again.
    int depth = 0;
    for (const Transform* at = t; at != nullptr; at = at->parent()) {
        // A chain of exactly kChainDepth transforms still fits; one more sets the depth to 0,
        // which Reparented takes as changed.
        if (depth == kChainDepth) {
            depth = 0;
            break;
        }
        sync.chain[depth++] = {at, at->parent()};
    }
    sync.depth = depth;
    if (slot.live) {
        grid_.Update(id, slot.bounds, TagOf(slot));
    }
    IndexStatic(id);
}

void PhysicsWorld::IndexStatic(int id) {
    const ColliderSlot& slot = colliders_[id];
    if (slot.live && !slot.trigger && !BodyLike(slot)) {
        staticGrid_.Update(id, slot.bounds);
        // Counts up on each update, even when the bounds come out the same; the branch below
        // counts only when an entry was really removed.
        ++staticsVersion_;
    } else if (staticGrid_.Contains(id)) {
        staticGrid_.Remove(id);
        ++staticsVersion_;
    }
}

void PhysicsWorld::SyncTransforms() {
    // A refit reads poses and moves nothing, so the list does not grow under the loop.
    for (const int id : moved_) {
        // An id may be listed twice, or already refitted by ShapeOf or BodyOf, or no longer live;
        // the flags make such entries cost nothing more.
        if (syncs_[id].live && syncs_[id].stale) {
            Refit(id);
        }
    }
    moved_.clear();
}

}  // namespace sv
