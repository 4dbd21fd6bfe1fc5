#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/worldmap/RuntimePlanetAreaData.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Turns one area's triangle slice into its faces and its surface faces with their neighbours.
// Reuses its vertex-to-face index between areas, so a planet is converted with one allocation
// per buffer rather than one per area.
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
    void IndexFaces(std::span<const std::uint16_t> triangles);
    // Faces sharing two vertices with face t, in order of first count over t's corners.
    void EdgeNeighbours(std::span<const std::uint16_t> triangles, std::size_t t);

    const std::vector<Vector3>& vertices_;
    // Faces of the slice by vertex, as offsets into facesByVertex_ (counting-sort layout).
    std::vector<std::uint32_t> firstFace_;
    std::vector<std::uint32_t> facesByVertex_;
    std::vector<std::uint32_t> counted_;
    std::vector<std::uint8_t> counts_;
    std::vector<std::uint32_t> neighbours_;
};

}  // namespace sv
