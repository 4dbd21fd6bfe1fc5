#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {
namespace {

// Solid contacts count while the shapes are this close, so a body resting exactly on a floor
// stays in contact instead of flickering with rounding.
constexpr float kContactMargin = 1e-3f;
constexpr int kResolveIterations = 4;
// How far one step's pushes may carry a body when gathering what it could touch.
constexpr float kPushReach = 1.0f;
// How far a body may walk before it looks for the statics near it again.
constexpr float kStaticsSlack = 2.0f;
constexpr float kFloorCos = 0.7f;
constexpr float kGroundFriction = 0.6f;
constexpr float kRestSpeed = 0.02f;
// Long or unbounded rays are clipped to this for the broad phase.
constexpr float kQueryReach = 1.0e5f;

PhysicsShape Inflate(const PhysicsShape& shape, float margin) {
    PhysicsShape out = shape;
    if (out.isBox()) {
        out.halfExtents += Vector3{margin, margin, margin};
    } else {
        out.radius += margin;
    }
    return out;
}

// A free slot, reused last-freed first so ids stay small and the same runs give the same ids.
template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& freeIds) {
    if (!freeIds.empty()) {
        const int id = freeIds.back();
        freeIds.pop_back();
        return id;
    }
    slots.emplace_back();
    return static_cast<int>(slots.size()) - 1;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool IsSphere(const PhysicsShape& shape) {
    return !shape.isBox() && shape.a.x == shape.b.x && shape.a.y == shape.b.y &&
           shape.a.z == shape.b.z;
}

void AddBehavioursOf(const GameObject& go, std::vector<Behaviour*>& out) {
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(go.GetComponentAt(i))) {
            out.push_back(b);
        }
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    if (!world.installed_) {
        world.installed_ = true;
        PlayerLoop::AddSystem(
            FramePhase::FixedStep, LoopOrder::Physics, "physics",
            [] { Get().Step(Time::fixedDeltaTime()); }, [] { Get().Reset(); });
    }
    return world;
}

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
    ++staticsVersion_;
    ignored_.fill(0u);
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

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 ||
        layer2 >= LayerMask::LayerCount) {
        Debug::LogError("Layer numbers must be between 0 and 31");
        return;
    }
    const std::uint32_t bit1 = 1u << layer1;
    const std::uint32_t bit2 = 1u << layer2;
    if (ignore) {
        ignored_[layer1] |= bit2;
        ignored_[layer2] |= bit1;
    } else {
        ignored_[layer1] &= ~bit2;
        ignored_[layer2] &= ~bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 ||
        layer2 >= LayerMask::LayerCount) {
        return false;
    }
    return (ignored_[layer1] & (1u << layer2)) != 0;
}

int PhysicsWorld::LayerOf(int colliderId) const {
    return Mathf::Clamp(colliders_[colliderId].layer, 0, LayerMask::LayerCount - 1);
}

bool PhysicsWorld::Blocks(int a, int b) const {
    return !GetIgnoreLayerCollision(LayerOf(a), LayerOf(b));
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
        syncs_.resize(colliders_.size());
        componentOf_.resize(colliders_.size());
        collider.physicsId_ = id;
    }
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
    Rebuild(id);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const int id = SlotOf(collider);
    if (id < 0 || !syncs_[id].live) {
        return;
    }
    UnwatchTransform(id);
    colliders_[id].live = false;
    syncs_[id].live = false;
    AttachToBody(id, -1);
    grid_.Remove(id);
    IndexStatic(id);
    // Leaving silently: no exit for contacts that end because the collider went away.
    DropPairsOf(id);
}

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
            grid_.Update(id, slot.bounds, TagOf(slot));
        }
    }
}

SpatialGrid::Tag PhysicsWorld::TagOf(const ColliderSlot& slot) {
    const bool named = slot.layer >= 0 && slot.layer < LayerMask::LayerCount;
    return {named ? 1u << slot.layer : 0u, slot.trigger};
}

void PhysicsWorld::MarkStale(int id) {
    if (!syncs_[id].stale) {
        syncs_[id].stale = true;
        moved_.push_back(id);
    }
}

// ---- watched transforms -------------------------------------------------------------------

int PhysicsWorld::WatchedHead(const Transform& transform) const {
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
    ReresolveBodies(below);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    const int id = SlotOf(body);
    if (id < 0) {
        return;
    }
    bodies_[id].live = false;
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
        list.insert(std::lower_bound(list.begin(), list.end(), colliderId), colliderId);
    }
    IndexStatic(colliderId);
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    const int id = SlotOf(collider);
    if (id < 0) {
        return nullptr;
    }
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
    for (int i = 0; i < slot.depth; ++i) {
        if (t != slot.chain[i].transform || t->parent() != slot.chain[i].parent) {
            return true;
        }
        t = t->parent();
    }
    return false;
}

void PhysicsWorld::Refit(int id) {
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
        ++staticsVersion_;
    } else if (staticGrid_.Contains(id)) {
        staticGrid_.Remove(id);
        ++staticsVersion_;
    }
}

void PhysicsWorld::SyncTransforms() {
    // A refit reads poses and moves nothing, so the list does not grow under the loop.
    for (const int id : moved_) {
        if (syncs_[id].live && syncs_[id].stale) {
            Refit(id);
        }
    }
    moved_.clear();
}

void PhysicsWorld::SyncIfAuto() {
    if (autoSyncTransforms) {
        SyncTransforms();
    }
}

Bounds PhysicsWorld::StaticsReach(std::span<const int> movers,
                                  const std::vector<ColliderSlot>& colliders) {
    Bounds reach = colliders[movers.front()].bounds;
    for (const int id : movers) {
        reach.Encapsulate(colliders[id].bounds);
    }
    // Room for the pushes of this step, so one gathering serves every pass.
    reach.Expand(kPushReach * 2.0f);
    return reach;
}

void PhysicsWorld::NearbyStatics(std::span<const int> movers, std::vector<int>& out) {
    out.clear();
    if (movers.empty()) {
        return;
    }
    staticGrid_.Query(StaticsReach(movers, colliders_), [&](int id) {
        const ColliderSlot& slot = colliders_[id];
        if (slot.live && !slot.trigger && !BodyLike(slot)) {
            out.push_back(id);
        }
    });
    // By id, so that of two contacts equally deep the same one wins wherever they lie.
    std::sort(out.begin(), out.end());
}

void PhysicsWorld::NearbyStaticsOf(int bodyId, std::vector<int>& out) {
    BodySlot& body = bodies_[bodyId];
    out.clear();
    if (body.colliders.empty()) {
        return;
    }
    const Bounds reach = StaticsReach(body.colliders, colliders_);
    const Vector3 lo = reach.min();
    const Vector3 hi = reach.max();
    const bool inside = lo.x >= body.lookedLo.x && lo.y >= body.lookedLo.y &&
                        lo.z >= body.lookedLo.z && hi.x <= body.lookedHi.x &&
                        hi.y <= body.lookedHi.y && hi.z <= body.lookedHi.z;
    if (body.staticsSeen != staticsVersion_ || !inside) {
        // A few steps' walk around it, so that the next steps need not look again.
        Bounds looked = reach;
        looked.Expand(kStaticsSlack * 2.0f);
        body.lookedLo = looked.min();
        body.lookedHi = looked.max();
        body.staticsSeen = staticsVersion_;
        body.nearStatics.clear();
        staticGrid_.Query(looked, [&](int id) {
            const ColliderSlot& slot = colliders_[id];
            if (slot.live && !slot.trigger && !BodyLike(slot)) {
                body.nearStatics.push_back(id);
            }
        });
        std::sort(body.nearStatics.begin(), body.nearStatics.end());
    }
    // Whatever meets the reach met the box around it; the grid's own test picks them out.
    for (const int id : body.nearStatics) {
        const Bounds& b = colliders_[id].bounds;
        const Vector3 blo = b.min();
        const Vector3 bhi = b.max();
        if (blo.x <= hi.x && bhi.x >= lo.x && blo.y <= hi.y && bhi.y >= lo.y && blo.z <= hi.z &&
            bhi.z >= lo.z) {
            out.push_back(id);
        }
    }
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    for (int id = 0; id < static_cast<int>(bodies_.size()); ++id) {
        if (bodies_[id].live) {
            MoveBody(id, dt);
        }
    }
    FindPairs(nowPairs_);
    exits_.clear();
    enters_.clear();
    std::set_difference(pairs_.begin(), pairs_.end(), nowPairs_.begin(), nowPairs_.end(),
                        std::back_inserter(exits_));
    std::set_difference(nowPairs_.begin(), nowPairs_.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(enters_));
    std::swap(pairs_, nowPairs_);
    dispatching_ = true;
    Dispatch(exits_, enters_);
    dispatching_ = false;
    freeColliders_.insert(freeColliders_.end(), retiredColliders_.begin(), retiredColliders_.end());
    retiredColliders_.clear();
}

void PhysicsWorld::MoveBody(int bodyId, float dt) {
    Rigidbody& rb = *bodies_[bodyId].body;
    Transform& t = *bodies_[bodyId].transform;
    const Vector3 before = t.position();
    bool moved = false;
    if (rb.pendingPosition_ || rb.pendingRotation_) {
        if (rb.pendingPosition_) {
            t.SetPosition(*rb.pendingPosition_);
        }
        if (rb.pendingRotation_) {
            t.SetRotation(*rb.pendingRotation_);
        }
        rb.pendingPosition_.reset();
        rb.pendingRotation_.reset();
        moved = true;
    } else if (!rb.isKinematic_) {
        Integrate(rb, dt);
        moved = true;
    }
    if (moved) {
        RebuildBodyColliders(bodyId);
        if (rb.detectCollisions_) {
            ResolveBody(bodyId, !rb.isKinematic_, dt);
        }
    }
    // A kinematic body's velocity is what this step carried it, after the ground held it up:
    // a soldier standing still reads zero, not the speed of his last step.
    if (rb.isKinematic_) {
        rb.velocity_ = moved && dt > 0.0f ? (t.position() - before) / dt : Vector3::zero();
    }
}

void PhysicsWorld::Integrate(Rigidbody& rb, float dt) {
    Vector3 v = rb.velocity_;
    Vector3 w = rb.angularVelocity_;
    if (rb.useGravity_) {
        v += gravity * dt;
    }
    v *= 1.0f / (1.0f + rb.linearDamping_ * dt);
    w *= 1.0f / (1.0f + rb.angularDamping_ * dt);
    const RigidbodyConstraints c = rb.constraints_;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionX))
        v.x = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionY))
        v.y = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ))
        v.z = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezeRotationX))
        w.x = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezeRotationY))
        w.y = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezeRotationZ))
        w.z = 0.0f;
    w = Vector3::ClampMagnitude(w, rb.maxAngularVelocity_);
    rb.velocity_ = v;
    rb.angularVelocity_ = w;

    Transform& t = *rb.transform();
    Quaternion rotation = t.rotation();
    const float spin = w.magnitude();
    if (spin > 0.0f) {
        rotation =
            (Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, w / spin) * rotation).normalized();
    }
    t.SetPositionAndRotation(t.position() + v * dt, rotation);
}

void PhysicsWorld::RebuildBodyColliders(int bodyId) {
    for (const int id : bodies_[bodyId].colliders) {
        Rebuild(id);
    }
}

int PhysicsWorld::DeepestStaticContact(int colliderId, const std::vector<int>& statics,
                                       ShapeContact& out) {
    const ColliderSlot& self = colliders_[colliderId];
    int found = 0;
    if (groundPlaneEnabled) {
        const float lowest = self.shape.LowestY();
        if (lowest < groundHeight) {
            out = ShapeContact{Vector3::up(), groundHeight - lowest, true, groundHeight};
            found = 1;
        }
    }
    for (const int other : statics) {
        const ColliderSlot& slot = colliders_[other];
        if (other == colliderId || !slot.bounds.Intersects(self.bounds) ||
            !Blocks(colliderId, other)) {
            continue;
        }
        ShapeContact contact;
        if (ShapeTests::Penetration(self.shape, slot.shape, contact)) {
            if (found == 0 || contact.depth > out.depth) {
                out = contact;
            }
            ++found;
        }
    }
    return found;
}

void PhysicsWorld::PushOut(Transform& mover, int colliderId, const ShapeContact& contact) {
    const Vector3 position = mover.position();
    if (contact.levelFloor) {
        // Rest exactly on the floor: the same height every step, however deep the step sank.
        SyncSlot& sync = syncs_[colliderId];
        const Transform* own = sync.transform;
        const Quaternion rotation = own->rotation();
        const Vector3 scale = own->lossyScale();
        // A walker rests on the floor step after step with the same rotation and scale.
        if (!sync.floorKnown || !SameBits(sync.floorRotation, rotation) ||
            !SameBits(sync.floorScale, scale)) {
            sync.floorLowest = colliders_[colliderId]
                                   .collider->BuildShape(Vector3::zero(), rotation, scale)
                                   .LowestY();
            sync.floorRotation = rotation;
            sync.floorScale = scale;
            sync.floorKnown = true;
        }
        const float below = sync.floorLowest + (own->position().y - position.y);
        mover.SetPosition({position.x, contact.floorY - below, position.z});
        return;
    }
    mover.SetPosition(position + contact.normal * contact.depth);
}

void PhysicsWorld::ResolveBody(int bodyId, bool dynamic, float dt) {
    Rigidbody& rb = *bodies_[bodyId].body;
    Transform& t = *bodies_[bodyId].transform;
    bool grounded = false;
    NearbyStaticsOf(bodyId, statics_);
    // A push can carry the body into another collider it did not touch before; only a body
    // with nothing else near is done after its first push.
    const bool othersNear = statics_.size() + (groundPlaneEnabled ? 1u : 0u) > 1u;
    for (int pass = 0; pass < kResolveIterations; ++pass) {
        bool again = false;
        int solid = 0;
        // Pushing out rebuilds shapes but never changes which colliders the body carries.
        for (const int id : bodies_[bodyId].colliders) {
            if (colliders_[id].trigger) {
                continue;
            }
            ++solid;
            ShapeContact contact;
            const int touching = DeepestStaticContact(id, statics_, contact);
            if (touching == 0) {
                continue;
            }
            PushOut(t, id, contact);
            RebuildBodyColliders(bodyId);
            // One contact undone leaves nothing to check, unless other colliders moved along
            // or the push may have met something else.
            again = again || touching > 1 || othersNear || bodies_[bodyId].colliders.size() > 1;
            const Vector3 n = contact.normal;
            grounded = grounded || n.y > kFloorCos;
            if (dynamic) {
                const float into = Vector3::Dot(rb.velocity_, n);
                if (into < 0.0f) {
                    rb.velocity_ -= n * into;
                }
            }
        }
        if (!again || solid == 0) {
            break;
        }
    }
    if (!dynamic || !grounded) {
        return;
    }
    // Sliding on the ground slows down, and a crate that is nearly still comes to rest.
    Vector3 flat{rb.velocity_.x, 0.0f, rb.velocity_.z};
    const float speed = flat.magnitude();
    const float loss = kGroundFriction * std::fabs(gravity.y) * dt;
    flat = speed > loss ? flat * ((speed - loss) / speed) : Vector3::zero();
    rb.velocity_ = {flat.x, rb.velocity_.y, flat.z};
    rb.angularVelocity_ *= Mathf::Max(0.0f, 1.0f - 5.0f * dt);
    if (rb.velocity_.magnitude() < kRestSpeed && rb.angularVelocity_.magnitude() < kRestSpeed) {
        rb.velocity_ = Vector3::zero();
        rb.angularVelocity_ = Vector3::zero();
    }
}

PhysicsWorld::Support PhysicsWorld::ResolveCharacter(CharacterController& controller,
                                                     float floorCos) {
    Support support;
    const int id = SlotOf(controller);
    if (id < 0) {
        return support;
    }
    SyncIfAuto();
    Rebuild(id);
    Transform& t = *controller.transform();
    NearbyStatics(std::span<const int>(&id, 1), statics_);
    for (int pass = 0; pass < kResolveIterations; ++pass) {
        ShapeContact contact;
        if (!DeepestStaticContact(id, statics_, contact)) {
            break;
        }
        PushOut(t, id, contact);
        Rebuild(id);
        const float up = contact.normal.y;
        if (up >= floorCos) {
            support.grounded = true;
        } else if (up < -kFloorCos) {
            support.above = true;
        } else {
            support.sides = true;
        }
    }
    if (!support.grounded && groundPlaneEnabled) {
        // Standing exactly on the ground plane counts as grounded too.
        support.grounded = colliders_[id].shape.LowestY() <= groundHeight + kContactMargin;
    }
    return support;
}

// ---- triggers and contacts --------------------------------------------------------------

void PhysicsWorld::GatherPairSides() {
    bodyDetects_.resize(bodies_.size());
    for (std::size_t id = 0; id < bodies_.size(); ++id) {
        bodyDetects_[id] = bodies_[id].live && bodies_[id].body->detectCollisions();
    }
    sides_.resize(colliders_.size());
    controllers_.clear();
    for (int id = 0; id < static_cast<int>(colliders_.size()); ++id) {
        const ColliderSlot& slot = colliders_[id];
        PairSide& side = sides_[id];
        side.meets = slot.live && (slot.body < 0 || bodyDetects_[slot.body]);
        if (!side.meets) {
            continue;
        }
        const int layer = LayerOf(id);
        side.lo = slot.bounds.min();
        side.hi = slot.bounds.max();
        side.gameObject = slot.gameObject;
        side.body = slot.body;
        side.layerBit = 1u << layer;
        side.ignores = ignored_[layer];
        side.bodyLike = BodyLike(slot);
        side.trigger = slot.trigger;
        if (slot.characterController) {
            controllers_.push_back(id);
        }
    }
}

void PhysicsWorld::PairsOf(std::span<const int> movers, std::span<const SpatialGrid::Found> near,
                           std::vector<Pair>& out) {
    movers_.clear();
    for (const int a : movers) {
        Bounds reach = colliders_[a].bounds;
        reach.Expand(kContactMargin * 2.0f);
        movers_.push_back(
            {a, reach.min(), reach.max(), Inflate(colliders_[a].shape, kContactMargin)});
    }
    for (const SpatialGrid::Found& f : near) {
        const int b = f.id;
        const PairSide& pb = sides_[b];
        if (!pb.meets) {
            continue;
        }
        for (const Mover& m : movers_) {
            const int a = m.id;
            const PairSide& pa = sides_[a];
            // Colliders of one body or one object never meet each other; two bodies meet once.
            if (b == a || (pb.bodyLike && b < a) || (pa.body >= 0 && pa.body == pb.body) ||
                pa.gameObject == pb.gameObject || (pa.ignores & pb.layerBit) != 0u) {
                continue;
            }
            // The box test the grid makes, for this collider's own reach.
            if (!(m.lo.x <= pb.hi.x && m.hi.x >= pb.lo.x && m.lo.y <= pb.hi.y &&
                  m.hi.y >= pb.lo.y && m.lo.z <= pb.hi.z && m.hi.z >= pb.lo.z)) {
                continue;
            }
            const PhysicsShape& other = colliders_[b].shape;
            const bool trigger = pa.trigger || pb.trigger;
            const bool touching = trigger ? ShapeTests::Overlap(colliders_[a].shape, other)
                                          : ShapeTests::Overlap(m.inflated, other);
            if (touching) {
                out.push_back({std::min(a, b), std::max(a, b),
                               trigger ? PairKind::Trigger : PairKind::Contact});
            }
        }
    }
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
    out.clear();
    GatherPairSides();
    // The colliders of a body look once around all of them; each then keeps what it reaches.
    for (int bodyId = 0; bodyId < static_cast<int>(bodies_.size()); ++bodyId) {
        const std::vector<int>& carried = bodies_[bodyId].colliders;
        if (!bodyDetects_[bodyId] || carried.empty()) {
            continue;
        }
        Bounds around = colliders_[carried.front()].bounds;
        around.Expand(kContactMargin * 2.0f);
        if (carried.size() > 1) {
            Vector3 lo = around.min();
            Vector3 hi = around.max();
            for (const int id : carried) {
                Bounds reach = colliders_[id].bounds;
                reach.Expand(kContactMargin * 2.0f);
                const Vector3 rlo = reach.min();
                const Vector3 rhi = reach.max();
                lo = Vector3::Min(lo, rlo);
                hi = Vector3::Max(hi, rhi);
            }
            // A hair wider, so that rounding in the joined box cannot lose a collider that one
            // reach just touches.
            around.SetMinMax(lo, hi);
            const float far = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z),
                                        std::fabs(hi.x), std::fabs(hi.y), std::fabs(hi.z)});
            around.Expand(1e-3f + 1e-5f * far);
        }
        grid_.Gather(around, near_);
        PairsOf(carried, near_.found(), out);
    }
    for (const int id : controllers_) {
        Bounds reach = colliders_[id].bounds;
        reach.Expand(kContactMargin * 2.0f);
        grid_.Gather(reach, near_);
        PairsOf(std::span<const int>(&id, 1), near_.found(), out);
    }
    SortPairs(out);
}

void PhysicsWorld::SortPairs(std::vector<Pair>& pairs) {
    // Counted into place by the lower id, then each id's few put in order of the higher: far
    // cheaper than comparing them all. Each pair is found once, and its kind follows from its
    // colliders, so the ids alone order them.
    std::vector<int>& starts = pairStarts_;
    starts.assign(colliders_.size() + 1, 0);
    for (const Pair& p : pairs) {
        ++starts[static_cast<std::size_t>(p.lo) + 1];
    }
    for (std::size_t i = 1; i < starts.size(); ++i) {
        starts[i] += starts[i - 1];
    }
    sortedPairs_.resize(pairs.size());
    for (const Pair& p : pairs) {
        sortedPairs_[static_cast<std::size_t>(starts[p.lo]++)] = p;
    }
    for (std::size_t i = 1; i < sortedPairs_.size(); ++i) {
        const Pair p = sortedPairs_[i];
        std::size_t at = i;
        for (; at > 0 && sortedPairs_[at - 1].lo == p.lo && sortedPairs_[at - 1].hi > p.hi; --at) {
            sortedPairs_[at] = sortedPairs_[at - 1];
        }
        sortedPairs_[at] = p;
    }
    std::swap(pairs, sortedPairs_);
}

template <class Call>
void PhysicsWorld::Tell(int self, const char* event, Call&& call) {
    if (!colliders_[self].live) {
        return;
    }
    RefreshReceivers(self);
    // Every behaviour of the object hears it, switched on or not, as engines do. The list
    // stays as the event found it; the slot is looked up again after each callback, which can
    // add colliders (moving the slots) or take this one away.
    for (std::size_t i = 0; i < colliders_[self].receivers.size(); ++i) {
        Behaviour* b = colliders_[self].receivers[i];
        if (!colliders_[self].live) {
            return;
        }
        if (!b->IsDestroyed()) {
            Lifecycle::Guard(*b, event, [&] { call(*b); });
        }
    }
}

void PhysicsWorld::RefreshReceivers(int self) {
    ColliderSlot& slot = colliders_[self];
    const GameObject* own = slot.gameObject;
    const GameObject* carrier = slot.body >= 0 ? bodies_[slot.body].body->gameObject() : nullptr;
    if (carrier == own) {
        carrier = nullptr;
    }
    if (slot.receiversFresh && slot.carrier == carrier &&
        slot.ownComponents == own->componentsVersion() &&
        (carrier == nullptr || slot.carrierComponents == carrier->componentsVersion())) {
        return;
    }
    slot.receivers.clear();
    AddBehavioursOf(*own, slot.receivers);
    if (carrier != nullptr) {
        AddBehavioursOf(*carrier, slot.receivers);
    }
    slot.receiversFresh = true;
    slot.carrier = carrier;
    slot.ownComponents = own->componentsVersion();
    slot.carrierComponents = carrier != nullptr ? carrier->componentsVersion() : 0;
}

void PhysicsWorld::Dispatch(const std::vector<Pair>& exits, const std::vector<Pair>& enters) {
    // A pair whose colliders are both still there is told to both sides; a side whose own
    // collider went away during the other side's callback (an object that switches itself off
    // on its first enter) is not told. Both colliders are taken before either side hears, so a
    // collider destroyed by the first side's callback is still the one the second side is told.
    auto bothLive = [this](const Pair& p) {
        return colliders_[p.lo].live && colliders_[p.hi].live;
    };
    auto trigger = [this](const Pair& p, bool enter) {
        Collider& lo = *colliders_[p.lo].collider;
        Collider& hi = *colliders_[p.hi].collider;
        const char* event = enter ? "OnTriggerEnter" : "OnTriggerExit";
        auto tellAbout = [enter](Collider& other) {
            return [&other, enter](Behaviour& b) {
                if (enter) {
                    b.OnTriggerEnter(other);
                } else {
                    b.OnTriggerExit(other);
                }
            };
        };
        Tell(p.lo, event, tellAbout(hi));
        Tell(p.hi, event, tellAbout(lo));
    };
    for (const Pair& p : exits) {
        if (p.kind == PairKind::Trigger && bothLive(p)) {
            trigger(p, false);
        }
    }
    for (const Pair& p : enters) {
        if (!bothLive(p)) {
            continue;
        }
        if (p.kind == PairKind::Trigger) {
            trigger(p, true);
            continue;
        }
        Collision toLo = ContactFor(p.lo, p.hi);
        Collision toHi = ContactFor(p.hi, p.lo);
        Tell(p.lo, "OnCollisionEnter", [&toLo](Behaviour& b) { b.OnCollisionEnter(toLo); });
        Tell(p.hi, "OnCollisionEnter", [&toHi](Behaviour& b) { b.OnCollisionEnter(toHi); });
    }
}

Collision PhysicsWorld::ContactFor(int self, int other) const {
    const ColliderSlot& mine = colliders_[self];
    const ColliderSlot& theirs = colliders_[other];
    const Vector3 selfVelocity =
        mine.body >= 0 ? bodies_[mine.body].body->velocity() : Vector3::zero();
    const Vector3 otherVelocity =
        theirs.body >= 0 ? bodies_[theirs.body].body->velocity() : Vector3::zero();
    ContactPoint contact;
    contact.point = theirs.shape.ClosestPoint(mine.shape.center);
    ShapeContact depth;
    if (ShapeTests::Penetration(mine.shape, theirs.shape, depth)) {
        contact.normal = depth.normal;
        contact.separation = -depth.depth;
    } else {
        contact.normal = (mine.shape.center - contact.point).normalized();
    }
    return Collision(theirs.collider, mine.collider, otherVelocity - selfVelocity, contact);
}

// ---- queries --------------------------------------------------------------------------------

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
    return {static_cast<std::uint32_t>(layerMask),
            triggers == QueryTriggerInteraction::Collide ||
                (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers)};
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) {
        return false;
    }
    SyncIfAuto();
    const float reach = Mathf::Min(maxDistance, kQueryReach);
    bool found = false;
    int bestId = -1;
    float bestDistance = 0.0f;
    grid_.QuerySweep(origin, dir, reach, 0.0f, FilterOf(layerMask, triggers), swept_);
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
    if (results.empty() || !(radius >= 0.0f)) {
        return 0;
    }
    SyncIfAuto();
    const Vector3 dir = direction.normalized();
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
            const CastFound next = hits[i];
            std::size_t j = i;
            for (; j > 0 && before(next, hits[j - 1]); --j) {
                hits[j] = hits[j - 1];
            }
            hits[j] = next;
        }
    } else {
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
    found_.Reserve(colliders_.size());
    if (!IsSphere(shape)) {
        std::size_t count = 0;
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
        ++count;
    });
    return std::min(count, room);
}

void PhysicsWorld::Overlap(const PhysicsShape& shape, int layerMask,
                           QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    out.resize(Collect(shape, layerMask, triggers));
    out.resize(WriteFound(out));
}

std::size_t PhysicsWorld::Overlap(const PhysicsShape& shape, int layerMask,
                                  QueryTriggerInteraction triggers, std::span<Collider*> out) {
    Collect(shape, layerMask, triggers);
    return WriteFound(out);
}

}  // namespace sv
