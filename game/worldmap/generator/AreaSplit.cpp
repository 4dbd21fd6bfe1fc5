/*
 * Cuts each labelled face into three corner triangles and a middle one, and gives each triangle to
 * the area that owns it. Edges are recalculated before a submesh is split because the vote for a
 * middle looks across them. Each face then appends midpoints to the shared vertex array and
 * triangles to a result, which the outer Subdivide groups into one new submesh per area. Water
 * corners and middles yield no triangle, so the sea stays a gap.
 */
#include "game/worldmap/generator/AreaSplit.h"

#include <algorithm>
#include <memory>

#include "game/worldmap/geometry/EdgeOnLoop.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

using Ext = WorldMapGenExtensions;

}  // namespace

AreaSplit::Result AreaSplit::Subdivide(const MultimeshIcoSphere& sphere,
                                       const VertexLabels& labels) {
    Result result;
    for (const auto& submesh : sphere.SubMeshes()) {
        SubmeshResult split = Subdivide(*submesh, labels);
        for (const AreaPair& pair : split.adjacencies)
            result.adjacencies.Add(pair);

        // The unsigned key is enough because a corner or middle with a negative label is skipped
        // before it reaches split.faces.
        InsertionOrderedMap<std::uint16_t, std::vector<Face>> groups;
        for (const Face& face : split.faces)
            groups[face.SubMesh].push_back(face);
        for (auto& [area, faces] : groups)
            result.areas.Set(area, std::make_shared<Submesh>(area, std::move(faces)));
    }
    return result;
}

AreaSplit::SubmeshResult AreaSplit::Subdivide(Submesh& submesh, const VertexLabels& labels) {
    submesh.RecalculateEdges();
    dontRoundVertices_.clear();
    existingSubdivisions_.clear();
    SubmeshResult out;
    for (const Face& face : submesh.Faces)
        SplitFace(submesh, face, labels, out);
    return out;
}

void AreaSplit::SplitFace(const Submesh& submesh, const Face& face, const VertexLabels& labels,
                          SubmeshResult& out) {
    const std::uint16_t X = face.X, Y = face.Y, Z = face.Z;
    const AreaLabel aX = labels.at(X), aY = labels.at(Y), aZ = labels.at(Z);
    // Both directions are stored, so a lookup works in either order. Equal corners also add a
    // self-pair: labels 2, 2, 5 give (2,2), (2,5) and (5,2).
    for (const AreaPair& pair : {AreaPair{aX, aY}, AreaPair{aY, aX}, AreaPair{aX, aZ},
                                 AreaPair{aZ, aX}, AreaPair{aY, aZ}, AreaPair{aZ, aY}})
        out.adjacencies.Add(pair);

    // In each pair, first belongs to the edge's start and second to its end. X's own copies are
    // therefore mXY.first and mZX.second, which is why the corner faces mix the two.
    const MidpointPair mXY = TrySubdivideEdge({aX, aY}, Edge(X, Y));
    const MidpointPair mYZ = TrySubdivideEdge({aY, aZ}, Edge(Y, Z));
    const MidpointPair mZX = TrySubdivideEdge({aZ, aX}, Edge(Z, X));

    const Face fX{X, mXY.first, mZX.second, aX};
    const Face fY{Y, mYZ.first, mXY.second, aY};
    const Face fZ{Z, mZX.first, mYZ.second, aZ};
    for (const auto& [corner, area] : {std::pair{fX, aX}, std::pair{fY, aY}, std::pair{fZ, aZ}}) {
        if (area < 0)
            continue;
        out.faces.push_back(corner);
        SwmDebug::Add(Ext::FaceNormal(corner, vertices_), DebugItemType::AreaNormals, area, 0.03f);
    }

    // Two equal corners decide the middle, water included. Labels 4, 4, -1 give it to area 4; 4,
    // -1, -1 keep only X's corner triangle; 4, 7, -1 leave the middle as sea between two corners.
    AreaLabel m;
    if (aX == aY) {
        m = aX;
    } else if (aY == aZ) {
        m = aY;
    } else if (aZ == aX) {
        m = aZ;
    } else if (aX < 0 || aY < 0 || aZ < 0) {
        return;
    } else {
        m = VoteMiddle(submesh, face, labels);
    }
    if (m < 0)
        return;

    const auto add = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
        out.faces.emplace_back(a, b, c, m);
    };
    // Every vertex picked here is m's own copy; taking another area's would make two areas share a
    // vertex. On an edge whose ends both carry m, first and second are the same vertex.
    const bool onX = aX == m, onY = aY == m, onZ = aZ == m;
    if (onX && onY && onZ) {
        add(mXY.first, mYZ.first, mZX.first);
    } else if (onX && onY) {
        add(mXY.first, mYZ.first, mZX.second);
    } else if (onX && onZ) {
        add(mXY.first, mYZ.second, mZX.second);
    } else if (onY && onZ) {
        add(mXY.second, mYZ.first, mZX.first);
    } else if (onX) {
        FanCorner({X, mXY.first, mZX.second, Edge(Y, Z), fX, mXY.first, mZX.second},
                  {mYZ.first, mYZ.second}, m, out);
    } else if (onY) {
        FanCorner({Y, mYZ.first, mXY.second, Edge(Z, X), fY, mXY.second, mYZ.first},
                  {mZX.first, mZX.second}, m, out);
    } else {
        FanCorner({Z, mZX.first, mYZ.second, Edge(X, Y), fZ, mYZ.second, mZX.first},
                  {mXY.first, mXY.second}, m, out);
    }
}

void AreaSplit::FanCorner(const Fan& fan, MidpointPair oppositeCopies, AreaLabel m,
                          SubmeshResult& out) {
    // The corner's area takes the whole middle and meets the opposite edge at its own midpoint
    // copy; the three copies there form the corner that rounding must keep.
    const std::int32_t n = SubdivideEdge(m, fan.opposite);
    const std::int32_t c = AppendMean(fan.toNext, fan.fromPrevious);
    // SplitFace has already added the plain corner face. The fan covers the same ground through c,
    // so keeping both would overlap.
    const auto corner = std::find(out.faces.begin(), out.faces.end(), fan.cornerFace);
    if (corner != out.faces.end())
        out.faces.erase(corner);
    const auto add = [&](std::int32_t a, std::int32_t b, std::int32_t d) {
        out.faces.emplace_back(a, b, d, m);
    };
    add(fan.corner, fan.toNext, c);
    add(fan.corner, c, fan.fromPrevious);
    add(fan.toNext, n, c);
    add(n, fan.fromPrevious, c);
    // The three areas' copies lie at one point, and moving only one of them would open a gap.
    Protect({n, oppositeCopies.first, oppositeCopies.second}, m);
    SwmDebug::Add(vertices_.at(fan.markedCyan), DebugItemType::DontRoundVertices, Color::cyan(),
                  0.05f);
    SwmDebug::Add(vertices_.at(fan.markedGreen), DebugItemType::DontRoundVertices, Color::green(),
                  0.05f);
}

// Called only for three different land labels, so the result is negative only when an edge has no
// second face; the caller then adds no middle.
AreaLabel AreaSplit::VoteMiddle(const Submesh& submesh, const Face& face,
                                const VertexLabels& labels) const {
    // The label of the far vertex of the face across each edge; none when an edge is open.
    std::array<AreaLabel, 3> far{};
    const auto edges = face.EdgesCw();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const FacePair* pair = submesh.Edges.Find(edges[i]);
        if (pair == nullptr)
            return kWater;
        const Face other = Ext::Other(*pair, face);
        if (other.IsEmpty())
            return kWater;
        far[i] = labels.at(EdgeOnLoop{edges[i], other}.FaceVertex());
    }
    const AreaLabel aX = labels.at(face.X), aY = labels.at(face.Y), aZ = labels.at(face.Z);
    const AreaLabel bXY = far[0], bYZ = far[1], bZX = far[2];

    // A corner whose area also lies beyond both of its edges gives the middle to the others.
    std::vector<AreaLabel> candidates{aX, aY, aZ};
    // At most one test can hold, since any two of them share an edge and the corner labels differ.
    // With corners 2, 5, 7 and area 2 beyond both of its edges, 5 and 7 remain and 5 wins as the
    // smaller; with no corner dropped, 2 would win.
    if (aX == bXY && aX == bZX) {
        candidates.erase(candidates.begin());
    } else if (aY == bXY && aY == bYZ) {
        candidates.erase(candidates.begin() + 1);
    } else if (aZ == bYZ && aZ == bZX) {
        candidates.erase(candidates.begin() + 2);
    }
    return *std::min_element(candidates.begin(), candidates.end());
}

AreaSplit::MidpointPair AreaSplit::TrySubdivideEdge(AreaPair labels, const Edge& edge) {
    const auto [s1, s2] = labels;
    if (s1 < 0 && s2 < 0)
        return {-1, -1};
    // One vertex serves both ends when the labels match or one is water: {3, -1} gives area 3's
    // midpoint twice, while {3, 5} gives two vertices at the same position.
    if (s1 == s2 || s1 < 0 || s2 < 0) {
        const std::int32_t v = SubdivideEdge(s1 >= 0 ? s1 : s2, edge);
        return {v, v};
    }
    return {SubdivideEdge(s1, edge), SubdivideEdge(s2, edge)};
}

std::int32_t AreaSplit::SubdivideEdge(AreaLabel area, const Edge& edge) {
    const SubdivisionKey key{area, edge};
    if (const auto it = existingSubdivisions_.find(key); it != existingSubdivisions_.end())
        return it->second;
    const std::int32_t index = Ext::AppendVertex(vertices_, Ext::SphereMidpoint(edge, vertices_));
    existingSubdivisions_.emplace(key, index);
    return index;
}

std::uint16_t AreaSplit::AppendMean(std::int32_t a, std::int32_t b) {
    // Not pushed out to the sphere: the point stays on the chord between the two midpoints.
    const Vector3 mean = (vertices_.at(a) + vertices_.at(b)) * 0.5f;
    return Ext::AppendVertex(vertices_, mean);
}

void AreaSplit::Protect(std::initializer_list<std::int32_t> vertices, AreaLabel area) {
    for (const std::int32_t v : vertices) {
        dontRoundVertices_.insert(static_cast<std::uint16_t>(v));
        SwmDebug::Add(vertices_.at(v), DebugItemType::DontRoundVertices, area, 0.05f);
    }
}

}  // namespace sv
