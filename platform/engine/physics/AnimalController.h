#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/LayerMask.h"

namespace sv {

class Rigidbody;

// Four-legged locomotion (the horse): each physics step carries its kinematic body along the
// last direction given, at `speed`, turned to face where it goes. The direction holds until
// the next Move; Move with zero stops it.
class AnimalController : public Behaviour {
public:
    float speed = 6.0f;
    // How far below the feet the ground may be and still count as under them.
    float groundCheckDistance = 0.2f;
    // Degrees per second the body turns toward its direction.
    float turnSpeed = 540.0f;
    int groundLayers = LayerMask::DefaultRaycastLayers;

    // The body it drives: the object's own, added (kinematic) when it had none.
    Rigidbody* rigidbody() const { return body_.get(); }
    bool isGrounded() const { return isGrounded_; }

    // Looks for ground under the feet now; also run after every step.
    bool CheckGround();
    // Only the horizontal part counts, at most at full speed.
    void Move(const Vector3& direction);
    // Puts the body at `position` at once, standing still.
    void Teleport(const Vector3& position);
    const Vector3& direction() const { return direction_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    Rigidbody* Body();

    Ref<Rigidbody> body_;
    Vector3 direction_;
    bool isGrounded_ = false;
};

}  // namespace sv
