/*
 * Folds the enabled flag and the engine's lifecycle hooks into one live state, and joins or leaves
 * the live list and the physics world when that state flips. SetEnabled and the hooks change their
 * own flag and leave the rest to Refresh. Questions about shape, bounds and body go to the world,
 * which refits a stale collider before it answers.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {
namespace {

ComponentRegistry<Collider>& Live() {
    static ComponentRegistry<Collider>& colliders =
        Lifecycle::KeepWithWorld<ComponentRegistry<Collider>>();
    return colliders;
}

}  // namespace

Collider::Collider(const Collider& other)
    : Component(other), enabled_(other.enabled_), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    Live().Remove(liveSlot_);
}

const ComponentRegistry<Collider>& Collider::liveColliders() {
    return Live();
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Refresh();
}

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    // The world keeps its own copy of the trigger flag and renews it on a refit, so the change
    // must mark the collider stale.
    MarkShapeDirty();
}

void Collider::OnEnable() {
    activeHook_ = true;
    Refresh();
}

void Collider::OnDisable() {
    activeHook_ = false;
    Refresh();
}

void Collider::OnDestroy() {
    activeHook_ = false;
    Refresh();
    // Disabling keeps the physics id for the next Register; Forget, after Refresh has left the
    // live list, gives it up.
    PhysicsWorld::Get().Forget(*this);
}

void Collider::Refresh() {
    const bool live = enabled_ && activeHook_ && !IsDestroyed();
    if (live == live_) {
        return;
    }
    live_ = live;
    if (live) {
        Live().Add(*this, liveSlot_);
        PhysicsWorld::Get().Register(*this);
    } else {
        Live().Remove(liveSlot_);
        PhysicsWorld::Get().Unregister(*this);
    }
}

void Collider::OnLayerChanged() {
    PhysicsWorld::Get().RefreshLayer(*this);
}

void Collider::MarkShapeDirty() {
    PhysicsWorld::Get().MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (Rigidbody* body = PhysicsWorld::Get().BodyOf(*this)) {
        return body;
    }
    return gameObject() != nullptr ? GetComponentInParent<Rigidbody>(true) : nullptr;
}

Bounds Collider::bounds() const {
    return PhysicsWorld::Get().ShapeOf(*this).bounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return PhysicsWorld::Get().ShapeOf(*this).ClosestPoint(position);
}

}  // namespace sv
