#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {
namespace {

constexpr int kResolveIterations = 4;
// How far one step's pushes may carry a body when gathering what it could touch.
constexpr float kPushReach = 1.0f;
// How far a body may walk before it looks for the statics near it again.
constexpr float kStaticsSlack = 2.0f;
constexpr float kFloorCos = 0.7f;
constexpr float kGroundFriction = 0.6f;
constexpr float kRestSpeed = 0.02f;

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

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

}  // namespace sv
