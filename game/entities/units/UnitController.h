#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

class Collider;

// A soldier's mover: a thin wrapper over its kinematic body. Moves asked between two physics
// steps add up, so a soldier covers the same ground at any frame rate even when a frame has
// no step of its own.
class UnitController : public Behaviour {
public:
    Ref<Rigidbody> rb;
    Ref<Collider> col;

    // The last step asked, in units per step (not per second); zero when asked to stand.
    const Vector3& velocity() const { return velocity_; }

    void Move(const Vector3& dir);
    bool detectCollisions() const;
    void SetDetectCollisions(bool detect);
    bool isKinematic() const;
    void SetIsKinematic(bool kinematic);
    Rigidbody* rigidBody() const { return rb.get(); }

private:
    Vector3 velocity_;
    // What has been asked since the last physics step, and when that step ran.
    Vector3 pending_;
    float pendingSince_ = -1.0f;
};

// The player's mover; the same body wrapper.
class PlayerUnitController : public UnitController {};

}  // namespace sv
