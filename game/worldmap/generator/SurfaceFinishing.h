#pragma once

#include "game/worldmap/generator/SphericalWorldMapConfig.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

class IRandom;
class SphericalWorldMapGenerator;

// The generation steps after the areas are cut: relief, the skirt under every coastline and
// the per-face vertex layout for flat shading.
class SurfaceFinishing {
public:
    // Scales every vertex (in index order, unused ones too) along its direction from the
    // centre by clamp(1 + U[-r, r] + curve(noise)). The draws continue the generator's stream.
    // Throws std::invalid_argument when the lower limit exceeds the upper, before any vertex
    // moves.
    static void Jitter(SphericalWorldMapGenerator& generator, IRandom& random);

    // Keeps each area's faces as its SurfaceFaces, then hangs a ring of walls ExtrudeBy deep
    // under each of its border loops of 3 or more entries. SharpEdges gives the ring its own
    // top vertices. The areas' border loops stay the surface coast.
    static void ExtrudeEdges(MultimeshIcoSphere& sphere, const SphericalWorldMapConfig& config);

    // Flat layout only: every face gets three vertices of its own. Border loops and
    // SurfaceFaces keep the old numbers, so planet files are written before this step. Throws
    // std::length_error, changing nothing, when three vertices per face pass 16-bit indices.
    static void DuplicateVerticesForShading(MultimeshIcoSphere& sphere,
                                            const SphericalWorldMapConfig& config);
};

}  // namespace sv
