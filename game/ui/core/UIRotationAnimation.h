#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Spins its object about an axis of its own frame, in game time.
class UIRotationAnimation : public Behaviour {
public:
    float speed = 90.0f;  // degrees per second
    Vector3 axis = Vector3::forward();

    void Update() override;
};

}  // namespace sv
