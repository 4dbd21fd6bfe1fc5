#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "game/worldmap/generator/SphericalWorldMapConfig.h"
#include "game/worldmap/geometry/EdgeOnLoop.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

// Cuts sharp turns off every area's coastline: a convex corner is chamfered, a concave notch
// filled, each by a small fan of new faces and two new border vertices.
class CoastlineRounding {
public:
    using FaceSet = std::unordered_set<Face, FaceHash>;

    CoastlineRounding(std::vector<Vector3>& vertices, const RoundingSettings& settings,
                      const std::unordered_set<std::uint16_t>& dontRoundVertices)
        : vertices_(vertices), settings_(settings), dontRoundVertices_(dontRoundVertices) {}

    // Walks every area's outer border loops and rounds them in place; the faces cut away are
    // removed at the end of each area.
    void RoundCorners(const MultimeshIcoSphere& sphere);
    // The three entries that replace ef0 and ef1, or nothing when the turn stays.
    std::optional<EdgeLoop> TrySmoothenCorner(Submesh& area, const EdgeOnLoop& ef0,
                                              const EdgeOnLoop& ef1, FaceSet& facesToRemove);
    EdgeLoop SmoothenOuterCorner(Submesh& area, const EdgeOnLoop& ef0, const EdgeOnLoop& ef1,
                                 FaceSet& facesToRemove);
    EdgeLoop SmoothenInnerCorner(Submesh& area, const EdgeOnLoop& ef0, const EdgeOnLoop& ef1,
                                 FaceSet& facesToRemove);

private:
    struct Cut {
        std::uint16_t corner, far0, far1, p0, p1;
    };
    // The corner with its two neighbours along the border, and the two new cut points.
    Cut MakeCut(const EdgeOnLoop& ef0, const EdgeOnLoop& ef1, FaceSet& facesToRemove);
    void RoundLoop(Submesh& area, EdgeLoop& loop, FaceSet& facesToRemove);

    std::vector<Vector3>& vertices_;
    const RoundingSettings& settings_;
    const std::unordered_set<std::uint16_t>& dontRoundVertices_;
};

}  // namespace sv
