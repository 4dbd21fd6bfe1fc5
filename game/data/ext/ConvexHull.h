#pragma once

#include <vector>

#include "platform/engine/math/Math.h"

namespace sv {

// The outline of a cluster on the ground plane, by gift wrapping.
class ConvexHull {
public:
    // The hull's points in wrapping order from the first point of smallest x; with `loop` the
    // start is repeated at the end. Heights are ignored: points that differ only in y are one
    // point.
    static std::vector<Vector3> compute(const std::vector<Vector3>& points, bool loop);
};

}  // namespace sv
