/*
 * Turns one area's triangles into an edge map, border loops and a coloured mesh, over a vertex
 * list shared with the rest of the planet. Both loop searches rebuild the edge map from the faces,
 * pick out the edges of interest and have ChainLoops link them end to end. Subdivide replaces the
 * faces but leaves the edge map and stored loops as they were, so they must be derived again after
 * it. The area mesh reads its border vertices from the stored outer loops, so the outer search has
 * to run first.
 */
#include "game/worldmap/geometry/Submesh.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

using Ext = WorldMapGenExtensions;

// Chains border entries into closed loops. Each loop starts at the first entry left and leaves
// it by its A end; each step takes the first entry left (in entry order) that touches the walk
// vertex and that `accepts` for the loop's first entry.
template <class Accepts>
std::vector<EdgeLoop> ChainLoops(const std::vector<EdgeOnLoop>& entries, Accepts accepts) {
    // Entry numbers filed by vertex in ascending order, so the first free match is also the
    // earliest entry. Both ends are filed because the walk may enter an edge from either side.
    std::unordered_map<std::uint16_t, std::vector<std::size_t>> byVertex;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        byVertex[entries[i].Edge.A].push_back(i);
        byVertex[entries[i].Edge.B].push_back(i);
    }
    std::vector<bool> taken(entries.size(), false);
    const auto nextAt = [&](std::uint16_t vertex, const EdgeOnLoop& first) {
        std::optional<std::size_t> found;
        for (const std::size_t j : byVertex[vertex]) {
            if (!taken[j] && accepts(first, entries[j])) {
                found = j;
                break;
            }
        }
        return found;
    };

    std::vector<EdgeLoop> loops;
    for (std::size_t start = 0; start < entries.size(); ++start) {
        if (taken[start])
            continue;
        taken[start] = true;
        EdgeLoop loop{entries[start]};
        std::uint16_t walk = entries[start].Edge.A;
        // The loop ends when no acceptable entry is left at the walk vertex. With edges (0,1),
        // (1,2), (2,0) the walk leaves the first edge at 0, takes (2,0) to reach 2, then (1,2) to
        // reach 1, where both edges are taken.
        while (const auto next = nextAt(walk, entries[start])) {
            taken[*next] = true;
            loop.push_back(entries[*next]);
            walk = entries[*next].Edge.OtherVertex(walk);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

void ReportLoops(const std::vector<EdgeLoop>& loops, const std::vector<Vector3>& vertices,
                 std::int32_t colorIndex) {
    for (const EdgeLoop& loop : loops)
        for (const EdgeOnLoop& entry : loop)
            SwmDebug::Add(Ext::ToVectorPair(entry.Edge, vertices), DebugItemType::EdgeLoops,
                          colorIndex);
}

}  // namespace

void Submesh::Subdivide(std::vector<Vector3>& vertices) {
    std::unordered_map<Edge, std::uint16_t, EdgeHash> midpoints;
    // Gives the vertex halfway along an edge, creating it on first request. The second face on the
    // edge must find the same index, or the surface would split there; this relies on Edge
    // comparing equal in both directions. The cache lasts for one call.
    const auto midpoint = [&](std::uint16_t a, std::uint16_t b) {
        const Edge edge{a, b};
        if (const auto it = midpoints.find(edge); it != midpoints.end())
            return it->second;
        const std::uint16_t index =
            Ext::AppendVertex(vertices, Ext::SphereMidpoint(edge, vertices));
        midpoints.emplace(edge, index);
        return index;
    };

    // The new faces are built aside, so Faces is unchanged if the vertex limit throws midway;
    // midpoints appended by then stay in the vertex list.
    std::vector<Face> faces;
    faces.reserve(Faces.size() * 4);
    for (const Face& f : Faces) {
        const std::uint16_t a = midpoint(f.X, f.Y);
        const std::uint16_t b = midpoint(f.Y, f.Z);
        const std::uint16_t c = midpoint(f.Z, f.X);
        // Three corner triangles and the middle one, each listed in the parent's winding so that
        // normals keep their side.
        faces.emplace_back(f.X, a, c);
        faces.emplace_back(f.Y, b, a);
        faces.emplace_back(f.Z, c, b);
        faces.emplace_back(a, b, c);
    }
    Faces = std::move(faces);
}

// Rebuilds the map from nothing. The first face on an edge goes into the first slot and a
// neighbour into the second, so a border edge is one whose second slot stayed empty. If a third
// face makes TryAdd throw, the map is left partly filled.
void Submesh::RecalculateEdges() {
    Edges = EdgeMap{};
    for (const Face& face : Faces) {
        for (const Edge& edge : face.EdgesCw()) {
            if (FacePair* pair = Edges.Find(edge)) {
                *pair = Ext::TryAdd(*pair, face);
            } else {
                Edges.Set(edge, FacePair{face, Face::Empty()});
            }
        }
    }
}

const std::vector<EdgeLoop>& Submesh::FindOuterBorderLoops(const std::vector<Vector3>& vertices) {
    RecalculateEdges();
    std::vector<EdgeOnLoop> border;
    for (const auto& [edge, pair] : Edges) {
        if (Ext::Count(pair) != 1)
            continue;
        border.push_back(EdgeOnLoop{edge, Ext::First(pair)});
        SwmDebug::Add(Ext::ToVectorPair(edge, vertices), DebugItemType::BorderEdges, Index);
    }
    // Border edges have a single face, so there is no side to tell apart and any free edge at the
    // vertex may continue the loop.
    OuterBorderLoops =
        ChainLoops(border, [](const EdgeOnLoop&, const EdgeOnLoop&) { return true; });
    ReportLoops(OuterBorderLoops, vertices, Index);
    return OuterBorderLoops;
}

std::vector<EdgeLoop> Submesh::FindAllEdgeLoops(const std::vector<Vector3>& vertices) {
    RecalculateEdges();
    std::vector<EdgeOnLoop> entries;
    for (const auto& [edge, pair] : Edges) {
        // An empty slot carries area 0 like any face of area 0.
        if (pair.first.SubMesh == pair.second.SubMesh)
            continue;
        // The edge is entered once for either side, so the line between areas 1 and 2 yields one
        // loop carrying faces of area 1 and another carrying faces of area 2. The area test below
        // keeps the two walks apart.
        entries.push_back(EdgeOnLoop{edge, pair.first});
        entries.push_back(EdgeOnLoop{edge, pair.second});
    }
    auto loops = ChainLoops(entries, [](const EdgeOnLoop& first, const EdgeOnLoop& candidate) {
        return candidate.Face.SubMesh == first.Face.SubMesh;
    });
    ReportLoops(loops, vertices, Index);
    return loops;
}

// Collects the border vertices from the stored loops and passes them on with the flattened faces.
// If no loops are stored, the mesh still comes out, with red 0 throughout.
MeshData Submesh::GenerateAreaMesh(const std::vector<Vector3>& vertices, int submeshCount) const {
    std::vector<Vector3> edgeVertices;
    // Neighbouring entries of a loop share a vertex; dropping repeats shortens the distance
    // search, which visits this list once per drawn vertex.
    std::unordered_set<std::uint16_t> seen;
    for (const EdgeLoop& loop : OuterBorderLoops) {
        for (const EdgeOnLoop& entry : loop) {
            for (const std::uint16_t v : {entry.Edge.A, entry.Edge.B})
                if (seen.insert(v).second)
                    edgeVertices.push_back(vertices.at(v));
        }
    }
    std::vector<std::uint16_t> triangles;
    triangles.reserve(Faces.size() * 3);
    for (const Face& f : Faces)
        triangles.insert(triangles.end(), {f.X, f.Y, f.Z});
    return GenerateAreaMesh(vertices, triangles, edgeVertices, Index, submeshCount);
}

MeshData Submesh::GenerateAreaMesh(const std::vector<Vector3>& vertices,
                                   const std::vector<std::uint16_t>& triangles,
                                   const std::vector<Vector3>& edgeVertices, int submeshIndex,
                                   int submeshCount) {
    MeshData mesh;
    mesh.vertices = vertices;
    mesh.triangles = triangles;
    // Area 3 of 12 gets green 0.25. The count must not be 0, since it is the divisor.
    const float green = static_cast<float>(submeshIndex) / static_cast<float>(submeshCount);
    mesh.colors.assign(vertices.size(), Color{0.0f, green, 0.0f, 1.0f});

    // Only the vertices this area draws need their coast distance; the rest of the planet's
    // vertices are carried along uncoloured.
    std::vector<bool> colored(vertices.size(), false);
    for (const std::uint16_t t : triangles) {
        // Triangles share vertices, so one already measured is skipped. Without border vertices
        // the search would leave infinity, so red keeps its 0.
        if (colored.at(t) || edgeVertices.empty())
            continue;
        colored[t] = true;
        // Squared distances are enough to find the nearest, which leaves one square root per
        // vertex. The result is not clamped to 1.
        float nearest = std::numeric_limits<float>::infinity();
        for (const Vector3& e : edgeVertices)
            nearest = std::min(nearest, (vertices[t] - e).sqrMagnitude());
        mesh.colors[t].r = std::sqrt(nearest);
    }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace sv
