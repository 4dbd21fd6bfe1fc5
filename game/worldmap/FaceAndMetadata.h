#pragma once

#include <cstdint>
#include <vector>

#include "game/worldmap/geometry/Face.h"
#include "platform/engine/math/Math.h"

namespace sv {

// One surface face of an area at run time, as the flags place themselves on it.
struct FaceAndMetadata {
    // A surface face that no wave from the coast reaches.
    static constexpr std::uint16_t kUnreachedDistance = 0xFFFF;

    // Position in the area's surface-face list.
    std::uint16_t index = 0;
    Face face;
    // Neighbour steps from the nearest face touching a coast vertex (0 for such a face).
    std::uint16_t distanceToEdge = 0;
    // Mean of the face's three vertex positions.
    Vector3 middlePoint;
    // Surface-list positions of the surface faces sharing an edge with this one.
    std::vector<std::uint16_t> neighbours;
};

}  // namespace sv
