#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Distance tests between scene objects, on their world positions.
class VectorExt {
public:
    // Strictly closer than `limit`.
    static bool CloseEnough(const Component& component, const Component& other, float limit);
    static bool CloseEnough(const Component& component, const Vector3& position, float limit);
    // Strictly farther than `limit`.
    static bool FarEnough(const Component& component, const Component& other, float limit);
};

}  // namespace sv
