#pragma once

#include <cstdint>

#include "platform/engine/math/Math.h"

namespace sv {

// A position on the ground plane as the clustering reads it, with its index in the list it
// came from.
struct VectorPointData {
    Vector2 point;
    std::int32_t index = 0;

    const Vector2& Point() const { return point; }
};

}  // namespace sv
