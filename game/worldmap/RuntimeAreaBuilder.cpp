#include "game/worldmap/RuntimeAreaBuilder.h"

#include <algorithm>
#include <array>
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
    : vertices_(vertices), bucketStart_(vertices.size() + 1, 0) {}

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
        FaceAndMetadata record;
        record.index = static_cast<std::uint16_t>(area.surfaceFaces.size());
        record.face = face;
        record.middlePoint = middle;
        area.surfaceFaces.push_back(std::move(record));
    }

    // Only surface faces are neighbours, so only their edges are indexed: a wall on an edge
    // changes nothing about the surface faces around it.
    IndexEdges(area.surfaceFaces);
    for (std::size_t i = 0; i < area.surfaceFaces.size(); ++i) {
        EdgeNeighbours(i);
        area.surfaceFaces[i].neighbours.assign(neighbours_.begin(), neighbours_.end());
    }
}

void RuntimeAreaBuilder::IndexEdges(const std::vector<FaceAndMetadata>& faces) {
    const std::size_t slots = 3 * faces.size();
    // An edge's key is its lower vertex, then its higher one, so both directions meet.
    edgeKeys_.resize(slots);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const auto corners = faces[f].face.VerticesCw();
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t from = corners[k];
            const std::uint32_t to = corners[(k + 1) % 3];
            edgeKeys_[3 * f + k] = std::min(from, to) << 16 | std::max(from, to);
        }
    }
    // Stable counting sort of `from` by one vertex of the key into `to`.
    const auto sortBy = [this, slots](unsigned shift, const auto& from,
                                      std::vector<std::uint32_t>& to) {
        const auto vertexOf = [this, shift](std::uint32_t slot) {
            return edgeKeys_[slot] >> shift & 0xFFFFu;
        };
        std::fill(bucketStart_.begin(), bucketStart_.end(), 0);
        for (std::size_t i = 0; i < slots; ++i) {
            ++bucketStart_[vertexOf(from(i)) + 1u];
        }
        std::partial_sum(bucketStart_.begin(), bucketStart_.end(), bucketStart_.begin());
        to.resize(slots);
        for (std::size_t i = 0; i < slots; ++i) {
            const std::uint32_t slot = from(i);
            to[bucketStart_[vertexOf(slot)]++] = slot;
        }
    };
    sortBy(
        0, [](std::size_t i) { return static_cast<std::uint32_t>(i); }, byHigh_);
    sortBy(
        16, [this](std::size_t i) { return byHigh_[i]; }, byPair_);

    edgeFaces_.resize(slots);
    groupOfSlot_.resize(slots);
    groupStart_.clear();
    for (std::size_t i = 0; i < slots; ++i) {
        const std::uint32_t slot = byPair_[i];
        if (i == 0 || edgeKeys_[slot] != edgeKeys_[byPair_[i - 1]]) {
            groupStart_.push_back(static_cast<std::uint32_t>(i));
        }
        edgeFaces_[i] = static_cast<std::uint16_t>(slot / 3);
        groupOfSlot_[slot] = static_cast<std::uint32_t>(groupStart_.size() - 1);
    }
    groupStart_.push_back(static_cast<std::uint32_t>(slots));
    sharedEdges_.assign(slots / 3, 0);
}

std::span<const std::uint16_t> RuntimeAreaBuilder::FacesOnEdge(std::uint32_t group) const {
    return std::span(edgeFaces_)
        .subspan(groupStart_[group], groupStart_[group + 1] - groupStart_[group]);
}

void RuntimeAreaBuilder::EdgeNeighbours(std::size_t t) {
    // Edges p-q, q-r and r-p of face t = (p, q, r).
    const std::array<std::span<const std::uint16_t>, 3> edges{FacesOnEdge(groupOfSlot_[3 * t]),
                                                              FacesOnEdge(groupOfSlot_[3 * t + 1]),
                                                              FacesOnEdge(groupOfSlot_[3 * t + 2])};
    for (const auto edge : edges) {
        for (const std::uint16_t face : edge) {
            ++sharedEdges_[face];  // a face has three edge slots, so at most 9: no overflow
        }
    }
    // A face on one edge of t shares exactly two corners with it; t and its copies lie on all
    // three edges.
    neighbours_.clear();
    const auto keep = [this](std::uint16_t face) {
        if (sharedEdges_[face] == 1) {
            neighbours_.push_back(face);
        }
    };
    // The faces through p (edges p-q and r-p) in ascending order, then those across q-r.
    auto pq = edges[0].begin();
    auto rp = edges[2].begin();
    while (pq != edges[0].end() || rp != edges[2].end()) {
        const bool takePq = rp == edges[2].end() || (pq != edges[0].end() && *pq < *rp);
        keep(takePq ? *pq++ : *rp++);
    }
    std::for_each(edges[1].begin(), edges[1].end(), keep);
    for (const auto edge : edges) {
        for (const std::uint16_t face : edge) {
            sharedEdges_[face] = 0;
        }
    }
}

}  // namespace sv
