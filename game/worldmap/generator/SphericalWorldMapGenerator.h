#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/worldmap/generator/AreaLabels.h"
#include "game/worldmap/generator/AreaSplit.h"
#include "game/worldmap/generator/SphericalWorldMapConfig.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

class IRandom;

// Runs the planet generation steps on an icosphere with a settings record. Random draws come
// from the generator's own stream, seeded from the settings where a step says so.
class SphericalWorldMapGenerator {
public:
    // Vertex to the vertices it shares a face with, once per shared face.
    using NeighbourMap = std::vector<std::vector<std::uint16_t>>;
    // Old area number to new, in the order the new numbers were given.
    using AreaRenumbering = InsertionOrderedMap<std::uint16_t, std::uint16_t>;

    SphericalWorldMapGenerator(MultimeshIcoSphere& icoSphere, SphericalWorldMapConfig& config,
                               IRandom& random)
        : IcoSphere(icoSphere), Config(config), random_(random) {}

    MultimeshIcoSphere& IcoSphere;
    SphericalWorldMapConfig& Config;
    // The centres of the last centre step.
    std::vector<Vector3> randomAreaCenters;

    std::vector<Vector3>& Vertices() { return IcoSphere.vertices; }
    std::vector<std::shared_ptr<Submesh>> SubMeshes() const { return IcoSphere.SubMeshes(); }
    // Border vertices of the last split that the rounding leaves in place.
    const std::unordered_set<std::uint16_t>& dontRoundVertices() const {
        return dontRoundVertices_;
    }

    // Summed noise octaves plus the offset; land is above 0.
    float NoiseValue(const Vector3& point) const;
    bool NoiseCheck(const Vector3& point) const { return NoiseValue(point) > 0.0f; }

    // Labels land and water, divides the land into areas, splits the faces accordingly,
    // optionally renumbers the areas coast first and installs them. Throws std::runtime_error
    // when the random centres run out of draws and std::out_of_range when sorting finds no custom
    // area entry for an area; the icosphere's areas are left alone then.
    void CutoutAndSplitAreas();
    void CalculateAreaCentersAbsolute(VertexLabels& vertexAreas);
    void CalculateAreaCentersManhattan(VertexLabels& vertexAreas);
    NeighbourMap VertexNeighbourMap() const;
    std::pair<SubmeshMap, AreaRenumbering> SortSubMeshes(const SubmeshMap& areas,
                                                         const AdjacencySet& adjacencies) const;
    // Turns the last random centres into custom areas so the next run repeats them.
    void CopyRandomAreaCentersToCustomCenters();

    // The area split over the whole icosphere.
    AreaSplit::Result Subdivide(const VertexLabels& vertexToArea);
    // Rounds every area's coastline corners except the protected ones.
    void RoundCorners();

private:
    using Centers = std::vector<std::pair<std::uint16_t, AreaLabel>>;

    std::vector<Vector3> DrawRandomCenters();
    Centers DrawRandomCenterVertices(const VertexLabels& vertexAreas);
    void ReportConnectivity(const VertexLabels& vertexAreas) const;
    std::vector<std::uint16_t> TryFlood(const Centers& centers, const NeighbourMap& neighbours,
                                        VertexLabels& vertexAreas) const;
    float Coastality(AreaLabel area, const AdjacencySet& adjacencies) const;

    IRandom& random_;
    std::unordered_set<std::uint16_t> dontRoundVertices_;
};

}  // namespace sv
