#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/worldmap/generator/AreaLabels.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

// Turns per-vertex labels into one submesh per area by subdividing every face once more. Each
// area gets its own copy of a midpoint, so areas share no vertex and their borders run half-way
// between differently labelled vertices.
class AreaSplit {
public:
    // A midpoint for each label of a pair; -1 where the label is water.
    using MidpointPair = std::pair<std::int32_t, std::int32_t>;

    struct Result {
        SubmeshMap areas;
        AdjacencySet adjacencies;
    };
    struct SubmeshResult {
        std::vector<Face> faces;
        AdjacencySet adjacencies;
    };

    explicit AreaSplit(std::vector<Vector3>& vertices) : vertices_(vertices) {}

    // Splits every submesh of `sphere` (ascending Index) and groups the new faces by area; a
    // later submesh's faces of an area replace an earlier one's.
    Result Subdivide(const MultimeshIcoSphere& sphere, const VertexLabels& labels);
    // Splits one submesh; the new faces carry their area in SubMesh.
    SubmeshResult Subdivide(Submesh& submesh, const VertexLabels& labels);

    MidpointPair TrySubdivideEdge(AreaPair labels, const Edge& edge);
    // The area's own midpoint of the edge, made on first use.
    std::int32_t SubdivideEdge(AreaLabel area, const Edge& edge);

    // The corners where three areas meet, which the coastline rounding must leave in place.
    const std::unordered_set<std::uint16_t>& DontRoundVertices() const {
        return dontRoundVertices_;
    }

private:
    struct SubdivisionKey {
        AreaLabel area;
        Edge edge;
        bool operator==(const SubdivisionKey&) const = default;
    };
    struct SubdivisionKeyHash {
        std::size_t operator()(const SubdivisionKey& k) const noexcept {
            return EdgeHash{}(k.edge) * 31u + static_cast<std::uint16_t>(k.area);
        }
    };

    // A face whose middle goes to one corner's area: that corner's two midpoints (towards the
    // next corner and from the previous one in winding order), the opposite edge, and the
    // corner face the fan replaces; the two midpoints are also marked in cyan and green.
    struct Fan {
        std::uint16_t corner;
        std::int32_t toNext;
        std::int32_t fromPrevious;
        Edge opposite;
        Face cornerFace;
        std::int32_t markedCyan;
        std::int32_t markedGreen;
    };

    void SplitFace(const Submesh& submesh, const Face& face, const VertexLabels& labels,
                   SubmeshResult& out);
    // The area that takes the middle of a face whose three corners carry different areas.
    AreaLabel VoteMiddle(const Submesh& submesh, const Face& face,
                         const VertexLabels& labels) const;
    void FanCorner(const Fan& fan, MidpointPair oppositeCopies, AreaLabel m, SubmeshResult& out);
    std::uint16_t AppendMean(std::int32_t a, std::int32_t b);
    void Protect(std::initializer_list<std::int32_t> vertices, AreaLabel area);

    std::vector<Vector3>& vertices_;
    std::unordered_map<SubdivisionKey, std::int32_t, SubdivisionKeyHash> existingSubdivisions_;
    std::unordered_set<std::uint16_t> dontRoundVertices_;
};

}  // namespace sv
