#pragma once

#include "platform/engine/math/Vector3.h"

namespace sv {

class Collider;
class Rigidbody;
class Transform;

// One result of a ray or sphere cast. Valid for the frame it was made in.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace sv
