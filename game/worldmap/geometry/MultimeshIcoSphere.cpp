/*
 * Builds the subdivided icosahedron, regroups its faces into connected areas and turns the areas
 * into drawable meshes. The submeshes hold indices into one common vertex list, which is therefore
 * passed along to subdivision, loop finding and mesh building. Regrouping refreshes each submesh's
 * edge map, takes the loops found from it as starting points, and floods outwards across shared
 * edges to collect the faces of each new area.
 */
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/collections/InsertionOrderedSet.h"

namespace sv {

const std::array<Vector3, 12>& MultimeshIcoSphere::IcosahedronVertices() {
    static const std::array<Vector3, 12> points = [] {
        const float t = Ratio;
        std::array<Vector3, 12> p = {Vector3{-1, t, 0},  Vector3{1, t, 0},   Vector3{-1, -t, 0},
                                     Vector3{1, -t, 0},  Vector3{0, -1, t},  Vector3{0, 1, t},
                                     Vector3{0, -1, -t}, Vector3{0, 1, -t},  Vector3{t, 0, -1},
                                     Vector3{t, 0, 1},   Vector3{-t, 0, -1}, Vector3{-t, 0, 1}};
        // Each point has one coordinate of size 1, one of size t and one zero, so a single length,
        // about 1.902, brings all twelve onto the unit sphere.
        const float length = std::sqrt(1.0f + t * t);
        for (Vector3& v : p)
            v /= length;
        return p;
    }();
    return points;
}

const std::array<Face, 20>& MultimeshIcoSphere::IcosahedronFaces() {
    // The numbers are positions in IcosahedronVertices, so the two tables must change together.
    // Neighbours run along a shared edge in opposite directions: the first face goes from 5 to 0,
    // the second from 0 to 5.
    static const std::array<Face, 20> faces = {
        Face{0, 11, 5}, Face{0, 5, 1},  Face{0, 1, 7},   Face{0, 7, 10}, Face{0, 10, 11},
        Face{1, 5, 9},  Face{5, 11, 4}, Face{11, 10, 2}, Face{10, 7, 6}, Face{7, 1, 8},
        Face{3, 9, 4},  Face{3, 4, 2},  Face{3, 2, 6},   Face{3, 6, 8},  Face{3, 8, 9},
        Face{4, 9, 5},  Face{2, 4, 11}, Face{6, 2, 10},  Face{8, 6, 7},  Face{9, 8, 1}};
    return faces;
}

std::vector<std::shared_ptr<Submesh>> MultimeshIcoSphere::SubMeshes() const {
    std::vector<std::shared_ptr<Submesh>> list;
    list.reserve(subMeshes.size());
    for (const auto& [index, submesh] : subMeshes)
        list.push_back(submesh);
    // The order comes from each submesh's own Index, not from its map key, and equal indices stay
    // in insertion order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return list;
}

void MultimeshIcoSphere::GenerateData() {
    const auto& points = IcosahedronVertices();
    // Assigning drops the vertices of an earlier run, so the base faces' indices 0 to 11 refer to
    // the icosahedron's points again.
    vertices.assign(points.begin(), points.end());
    const auto& faces = IcosahedronFaces();
    auto sphere = std::make_shared<Submesh>(0, std::vector<Face>(faces.begin(), faces.end()));
    for (int i = 0; i < iterations; ++i)
        sphere->Subdivide(vertices);
    subMeshes = SubmeshMap{};
    subMeshes.Set(0, sphere);
}

std::vector<AreaDisplayObject> MultimeshIcoSphere::Display(
    const std::function<int(int)>& areaMaterial) const {
    const auto areas = SubMeshes();
    const int count = static_cast<int>(areas.size());
    std::vector<MeshData> meshes;
    meshes.reserve(areas.size());
    for (const auto& area : areas)
        meshes.push_back(area->GenerateAreaMesh(vertices, count));

    std::vector<AreaDisplayObject> objects;
    if (combineMeshes) {
        // The combined object has a single material, the one for area position 0. Combine throws
        // std::length_error if the areas together pass 65536 vertices.
        objects.push_back({"", MeshData::Combine(meshes), areaMaterial(0)});
        return objects;
    }
    // Names and materials follow the sorted position, not Index: areas with Index 2 and 5 become
    // "Area 0" and "Area 1".
    for (int i = 0; i < count; ++i)
        objects.push_back({"Area " + std::to_string(i), std::move(meshes[i]), areaMaterial(i)});
    return objects;
}

void MultimeshIcoSphere::RecalculateEdgeLoops() {
    for (const auto& [index, submesh] : subMeshes)
        submesh->FindOuterBorderLoops(vertices);
}

void MultimeshIcoSphere::RefloodSubmeshes(const SubmeshMap& newSubmeshes) {
    // The edge maps are refreshed first because the flood below looks up faces in them.
    for (const auto& [index, submesh] : newSubmeshes)
        submesh->RecalculateEdges();
    SubmeshMap flooded;
    // Numbering runs on across submeshes: if the first has two loops, they become areas 0 and 1,
    // and the next submesh's first loop becomes area 2. A submesh without loops yields no area.
    std::uint16_t next = 0;
    for (const auto& [index, submesh] : newSubmeshes) {
        for (const EdgeLoop& loop : submesh->FindAllEdgeLoops(vertices)) {
            auto area = FloodConstructSubmesh(loop, submesh->Edges, next++);
            flooded.Set(area->Index, area);
        }
    }
    // The new map is built separately and moved in last, so newSubmeshes may be this sphere's own
    // map.
    subMeshes = std::move(flooded);
}

// A breadth-first flood that starts from the loop's edges and crosses to whichever faces allEdges
// records for them. It cannot leave the submesh whose edge map is passed in, because edges missing
// from the map are skipped.
std::shared_ptr<Submesh> MultimeshIcoSphere::FloodConstructSubmesh(const EdgeLoop& edgeLoop,
                                                                   const EdgeMap& allEdges,
                                                                   std::uint16_t submeshIndex) {
    std::deque<Edge> queue;
    for (const EdgeOnLoop& entry : edgeLoop)
        queue.push_back(entry.Edge);
    InsertionOrderedSet<Face, FaceHash> processed;
    while (!queue.empty()) {
        const Edge edge = queue.front();
        queue.pop_front();
        // Edge equality ignores direction, so the lookup finds the same pair whichever
        // neighbouring face queued the edge.
        const FacePair* pair = allEdges.Find(edge);
        if (pair == nullptr)
            continue;
        for (const Face& face : {pair->first, pair->second}) {
            // Empty slots are rejected before they can enter the set. A face queues its edges only
            // the first time it is added, which is what lets the flood end.
            if (face.IsEmpty() || !processed.Add(face))
                continue;
            for (const Edge& e : face.EdgesCw())
                queue.push_back(e);
        }
    }
    // The set keeps insertion order, so the area lists its faces in the order the flood reached
    // them.
    return std::make_shared<Submesh>(submeshIndex,
                                     std::vector<Face>(processed.begin(), processed.end()));
}

}  // namespace sv
