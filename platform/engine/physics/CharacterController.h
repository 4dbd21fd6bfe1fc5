#pragma once

#include "platform/engine/physics/Collider.h"

namespace sv {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

// A capsule along Y that walks by Move: it goes at once where it is sent, then slides out of
// the solid colliders it would stand in and rests on the ground. It acts as a kinematic body
// for triggers and contacts.
class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController&) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // Steepest ground, in degrees, that still counts as standing.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }

    // Moves by `motion`; a disabled or inactive controller does not move.
    CollisionFlags Move(const Vector3& motion);
    // Touched the ground during the last Move.
    bool isGrounded() const { return isGrounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last Move's travel over the frame time.
    const Vector3& velocity() const { return velocity_; }

    PhysicsShape BuildShape(const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) const override;
    bool isCharacterController() const override { return true; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    bool isGrounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace sv
