#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/worldmap/RuntimePlanetAreaData.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Turns one area's triangle slice into its faces and its surface faces with their neighbours.
// Finds neighbours through an edge-to-faces index built once per area and reused between
// areas, so the cost stays linear in the faces however many of them share one vertex.
class RuntimeAreaBuilder {
public:
    explicit RuntimeAreaBuilder(const std::vector<Vector3>& vertices);

    // Fills allTriangles, allFaces and surfaceFaces (distances left at 0). The slice's indices
    // must be below the vertex count. Throws PlanetFileError when the area has more surface
    // faces than 16-bit positions can address.
    void Build(std::span<const std::uint16_t> triangles, RuntimePlanetAreaData& area);

    // A face is on the surface when it faces away from the planet centre: its normal and the
    // direction of its centre agree (normalised dot product above 0.5). Skirt walls stand
    // across the surface and fail; relief jitter does not change the answer.
    static bool IsSurfaceFace(const Vector3& normal, const Vector3& middlePoint);

private:
    // Groups the surface faces' edges by vertex pair, faces ascending within each group.
    void IndexEdges(const std::vector<FaceAndMetadata>& faces);
    // Surface faces sharing exactly one edge with surface face t: those through t's first
    // corner in ascending order, then those across the opposite edge. A face on all three
    // edges is a copy of t.
    void EdgeNeighbours(std::size_t t);
    // The surface faces of one edge group, ascending.
    std::span<const std::uint16_t> FacesOnEdge(std::uint32_t group) const;

    const std::vector<Vector3>& vertices_;
    // Counting-sort buckets by vertex, reused by both passes of the edge sort.
    std::vector<std::uint32_t> bucketStart_;
    // Per edge slot (3 per surface face: edge k runs from corner k to the next), its vertex
    // pair.
    std::vector<std::uint32_t> edgeKeys_;
    // Edge slots by the edge's higher vertex, then stably by its lower one.
    std::vector<std::uint32_t> byHigh_;
    std::vector<std::uint32_t> byPair_;
    // Faces of byPair_ in the same order, and where each edge group starts in it.
    std::vector<std::uint16_t> edgeFaces_;
    std::vector<std::uint32_t> groupStart_;
    // Group of each edge slot.
    std::vector<std::uint32_t> groupOfSlot_;
    // How many of the looked-at face's edges each face lies on (zero between lookups).
    std::vector<std::uint8_t> sharedEdges_;
    std::vector<std::uint16_t> neighbours_;
};

}  // namespace sv
