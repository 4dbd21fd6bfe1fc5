#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {
namespace {

PhysicsShape Inflate(const PhysicsShape& shape, float margin) {
    PhysicsShape out = shape;
    if (out.isBox()) {
        out.halfExtents += Vector3{margin, margin, margin};
    } else {
        out.radius += margin;
    }
    return out;
}

void AddBehavioursOf(const GameObject& go, std::vector<Behaviour*>& out) {
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(go.GetComponentAt(i))) {
            out.push_back(b);
        }
    }
}

}  // namespace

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

}  // namespace sv
