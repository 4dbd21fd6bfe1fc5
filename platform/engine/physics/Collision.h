#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace sv {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other collider towards this side
    float separation = 0.0f;
};

// What one side of a new contact learns about the other side.
class Collision {
public:
    Collision(Collider* other, Collider* self, const Vector3& relativeVelocity,
              const ContactPoint& contact);

    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    // The collider of the side receiving the event.
    Collider* thisCollider() const { return self_; }
    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts_.at(static_cast<std::size_t>(index));
    }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }

private:
    Collider* collider_;
    Collider* self_;
    Vector3 relativeVelocity_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace sv
