#include "game/worldmap/RuntimeAreaBuilder.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

constexpr std::size_t kMaxSurfaceFaces = 65536;  // positions are 16-bit
constexpr float kSurfaceAlignment = 0.5f;

}  // namespace

RuntimeAreaBuilder::RuntimeAreaBuilder(const std::vector<Vector3>& vertices)
    : vertices_(vertices), firstFace_(vertices.size() + 1, 0) {}

bool RuntimeAreaBuilder::IsSurfaceFace(const Vector3& normal, const Vector3& middlePoint) {
    return Vector3::Dot(normal, middlePoint.normalized()) > kSurfaceAlignment;
}

void RuntimeAreaBuilder::Build(std::span<const std::uint16_t> triangles,
                               RuntimePlanetAreaData& area) {
    const std::size_t faceCount = triangles.size() / 3;
    area.allTriangles.assign(triangles.begin(), triangles.end());
    area.allFaces.clear();
    area.allFaces.reserve(faceCount);
    area.surfaceFaces.clear();

    // Neighbours name surface positions of later faces too, so classify every face first.
    std::vector<std::int32_t> surfacePosition(faceCount, -1);
    for (std::size_t t = 0; t < faceCount; ++t) {
        const Face face(triangles[3 * t], triangles[3 * t + 1], triangles[3 * t + 2], 0);
        area.allFaces.push_back(face);
        const Vector3 middle = WorldMapGenExtensions::Center(face, vertices_);
        if (!IsSurfaceFace(WorldMapGenExtensions::FaceNormal(face, vertices_), middle)) {
            continue;
        }
        if (area.surfaceFaces.size() == kMaxSurfaceFaces) {
            throw PlanetFileError("Planet area " + std::to_string(area.areaIdx) +
                                  " has more than " + std::to_string(kMaxSurfaceFaces) +
                                  " surface faces");
        }
        surfacePosition[t] = static_cast<std::int32_t>(area.surfaceFaces.size());
        FaceAndMetadata record;
        record.index = static_cast<std::uint16_t>(area.surfaceFaces.size());
        record.face = face;
        record.middlePoint = middle;
        area.surfaceFaces.push_back(std::move(record));
    }

    IndexFaces(triangles);
    for (std::size_t t = 0; t < faceCount; ++t) {
        if (surfacePosition[t] < 0) {
            continue;
        }
        EdgeNeighbours(triangles, t);
        auto& neighbours =
            area.surfaceFaces[static_cast<std::size_t>(surfacePosition[t])].neighbours;
        for (const std::uint32_t other : neighbours_) {
            if (surfacePosition[other] >= 0) {
                neighbours.push_back(static_cast<std::uint16_t>(surfacePosition[other]));
            }
        }
    }
}

void RuntimeAreaBuilder::IndexFaces(std::span<const std::uint16_t> triangles) {
    const std::size_t faceCount = triangles.size() / 3;
    const std::size_t used = faceCount * 3;
    std::fill(firstFace_.begin(), firstFace_.end(), 0);
    for (std::size_t i = 0; i < used; ++i) {
        ++firstFace_[triangles[i] + 1u];
    }
    std::partial_sum(firstFace_.begin(), firstFace_.end(), firstFace_.begin());
    std::vector<std::uint32_t> cursor(firstFace_.begin(), firstFace_.end() - 1);
    facesByVertex_.resize(used);
    for (std::size_t i = 0; i < used; ++i) {
        facesByVertex_[cursor[triangles[i]]++] = static_cast<std::uint32_t>(i / 3);
    }
    counts_.assign(faceCount, 0);
}

void RuntimeAreaBuilder::EdgeNeighbours(std::span<const std::uint16_t> triangles, std::size_t t) {
    counted_.clear();
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::uint16_t vertex = triangles[3 * t + corner];
        for (std::uint32_t k = firstFace_[vertex]; k < firstFace_[vertex + 1u]; ++k) {
            const std::uint32_t face = facesByVertex_[k];
            if (counts_[face] == 0) {
                counted_.push_back(face);
            }
            ++counts_[face];  // at most 9 for one face: no overflow
        }
    }
    // Two shared corners make an edge; t itself counts 3, a face touching one corner 1.
    neighbours_.clear();
    for (const std::uint32_t face : counted_) {
        if (counts_[face] == 2) {
            neighbours_.push_back(face);
        }
        counts_[face] = 0;
    }
}

}  // namespace sv
