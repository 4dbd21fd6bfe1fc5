#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Gives the planet area's mesh bounds large enough for what its shader draws past the
// vertices, so the area is not culled while still on screen.
class AreaShaderRenderBoundSetter : public Behaviour {
public:
    static constexpr float kDefaultSize = 4.0f;

    bool useCustomSize = false;
    Vector3 customSize = Vector3::one();

    void Start() override;
};

}  // namespace sv
