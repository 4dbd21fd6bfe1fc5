#pragma once

#include <cstdint>
#include <vector>

#include "game/worldmap/FaceAndMetadata.h"
#include "game/worldmap/geometry/Face.h"

namespace sv {

// One area of a loaded planet: its slice of the file and the faces flags stand on.
struct RuntimePlanetAreaData {
    std::uint16_t areaIdx = 0;
    // The area's slice of the file's triangle indices, walls included.
    std::vector<std::uint16_t> allTriangles;
    // One face per triangle of the slice, in order.
    std::vector<Face> allFaces;
    // The faces that face outwards, with their neighbours and distance from the coast.
    std::vector<FaceAndMetadata> surfaceFaces;
    // The area's slice of the coast vertices.
    std::vector<std::uint16_t> edgeVertices;
    // Colour number; enemy materials are looked up at colour - 1.
    std::uint16_t color = 0;

    // The number of connected pieces of the surface, joined through shared edges.
    int SurfaceComponents() const;
};

}  // namespace sv
