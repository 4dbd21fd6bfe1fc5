#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/PhysicsShape.h"

namespace sv {

class Rigidbody;

// Base of the colliders. A collider takes part in physics while it is enabled and its object
// is active; it learns of activation and destruction through the engine's lifecycle hooks.
// Its layer and tag are its object's.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    // Switching off drops the collider's contacts without exit events; switching back on
    // while overlapping raises new enters.
    void SetEnabled(bool enabled);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The rigid body on this object or the nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    // World bounds and nearest point of the collider as its transform stands now.
    Bounds bounds() const;
    Vector3 ClosestPoint(const Vector3& position) const;
    // Whether the collider currently takes part in physics.
    bool isLive() const { return live_; }
    // The colliders taking part in physics, in the order they went live (what the window
    // draws of objects without a mesh).
    static const ComponentRegistry<Collider>& liveColliders();
    int physicsId() const { return physicsId_; }

    // The collider's world shape for a pose of its transform.
    virtual PhysicsShape BuildShape(const Vector3& position, const Quaternion& rotation,
                                    const Vector3& scale) const = 0;
    // Character controllers act as kinematic bodies of their own.
    virtual bool isCharacterController() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    // A copy keeps the settings, not the registration.
    Collider(const Collider& other);
    // Called after a shape setting changed, so the next query sees it.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;

    void Refresh();
    void OnLayerChanged() override;

    bool enabled_ = true;
    bool isTrigger_ = false;
    bool activeHook_ = false;  // between the engine's enable and disable callbacks
    bool live_ = false;
    int physicsId_ = -1;
    ComponentRegistry<Collider>::Slot liveSlot_;
};

}  // namespace sv
