#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

class Collider;
class Rigidbody;

// What every vehicle controller shares: the body it moves by position, the collider, and the
// velocity it measures.
class VehicleBody : public Behaviour {
public:
    Ref<Rigidbody> attachedRb;
    Ref<Collider> attachedCollider;
    Vector3 velocity;

    bool detectCollisions() const;
    void SetDetectCollisions(bool detect);

    // The body and collider of this object, unless authored.
    void Awake() override;
    void OnEnable() override { _prevPos = transform()->position(); }

protected:
    Vector3 _prevPos;
};

}  // namespace sv
