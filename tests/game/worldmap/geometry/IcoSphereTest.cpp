/*
 * Follows an icosphere from subdivision to displayable meshes. The sphere starts as one area
 * holding its faces, from which tests cut smaller areas; edges are then paired with faces, edges
 * with one face are chained into border loops, and the loops feed coast distances in the mesh
 * colours. Areas hold indices into the sphere's vertex list, so that list accompanies them through
 * the calls. SwmDebug keeps state between calls, hence the clearing around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "game/worldmap/geometry/MultimeshIcoSphere.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

using Ext = WorldMapGenExtensions;

class IcoSphereTest : public testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }

    static MultimeshIcoSphere Sphere(int iterations) {
        MultimeshIcoSphere sphere;
        sphere.iterations = iterations;
        sphere.GenerateData();
        return sphere;
    }

    // The faces of `sphere` whose centre satisfies `keep`, as one area.
    template <class Keep>
    static Submesh Select(const MultimeshIcoSphere& sphere, Keep keep) {
        // Faces are copied with their indices unchanged, so the result is usable only together
        // with the vertex list of the same sphere.
        Submesh area;
        for (const Face& f : sphere.subMeshes.front().second->Faces)
            if (keep(Ext::Center(f, sphere.vertices)))
                area.Faces.push_back(f);
        return area;
    }
};

TEST_F(IcoSphereTest, SubdivisionCountsAndUnitVertices) {
    struct Case {
        int iterations;
        std::size_t vertices, faces;
    };
    // Each pass turns a face into four and adds one vertex per edge: 20 faces and 30 edges become
    // 80 faces and 12 + 30 = 42 vertices.
    for (const Case c : {Case{0, 12, 20}, Case{1, 42, 80}, Case{3, 642, 1280}}) {
        SCOPED_TRACE(c.iterations);
        const MultimeshIcoSphere sphere = Sphere(c.iterations);
        EXPECT_EQ(sphere.vertices.size(), c.vertices);
        ASSERT_EQ(sphere.subMeshes.size(), 1u);
        EXPECT_EQ(sphere.subMeshes.front().first, 0);
        EXPECT_EQ(sphere.subMeshes.front().second->Faces.size(), c.faces);
        for (const Vector3& v : sphere.vertices)
            EXPECT_NEAR(v.magnitude(), 1.0f, 1e-6f);
    }
}

TEST_F(IcoSphereTest, SubdivideSharesMidpointsAndKeepsFaceOrder) {
    std::vector<Vector3> vertices{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}};
    Submesh area{0, {Face{0, 1, 2}, Face{0, 2, 3, 5}}};
    area.Subdivide(vertices);
    // Five distinct edges, so five midpoints; (0, 2) is made once for both faces.
    ASSERT_EQ(vertices.size(), 9u);
    // The first face gets midpoints 4 on (0, 1), 5 on (1, 2) and 6 on (2, 0). The second reuses 6
    // and adds 7 on (2, 3) and 8 on (3, 0). Each face yields its three corner triangles, then the
    // middle one.
    const std::vector<Face> expected{{0, 4, 6}, {1, 5, 4}, {2, 6, 5}, {4, 5, 6},
                                     {0, 6, 8}, {2, 7, 6}, {3, 8, 7}, {6, 7, 8}};
    ASSERT_EQ(area.Faces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Corners are compared in exact order because Face equality would also accept a rotated
        // triple.
        EXPECT_EQ(area.Faces[i].VerticesCw(), expected[i].VerticesCw()) << i;
        EXPECT_EQ(area.Faces[i].SubMesh, 0);
    }
    EXPECT_NEAR(vertices[4].magnitude(), 1.0f, 1e-6f);
}

TEST_F(IcoSphereTest, EdgesKeepTheirFirstDirectionAndRejectAThirdFace) {
    Submesh area{0, {Face{0, 1, 2}, Face{1, 0, 3}}};
    area.RecalculateEdges();
    ASSERT_EQ(area.Edges.size(), 5u);
    const Edge& first = area.Edges.front().first;
    EXPECT_EQ(first.A, 0);
    EXPECT_EQ(first.B, 1);
    // The second face runs along this edge as (1, 0), yet the key stays (0, 1) as first recorded.
    // The lookup succeeds in both directions because edges compare undirected.
    EXPECT_EQ(*area.Edges.Find(Edge(1, 0)), (FacePair{Face{0, 1, 2}, Face{1, 0, 3}}));

    area.Faces.push_back(Face{0, 1, 4});
    EXPECT_THROW(area.RecalculateEdges(), std::invalid_argument);
}

TEST_F(IcoSphereTest, BorderLoops) {
    const MultimeshIcoSphere sphere = Sphere(2);
    auto whole = *sphere.subMeshes.front().second;
    EXPECT_TRUE(whole.FindOuterBorderLoops(sphere.vertices).empty());

    // A band around the equator: an area with a hole has an outer and an inner loop.
    Submesh band = Select(sphere, [](const Vector3& c) { return std::abs(c.y) < 0.5f; });
    const auto& loops = band.FindOuterBorderLoops(sphere.vertices);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(&loops, &band.OuterBorderLoops);
    for (const EdgeLoop& loop : loops) {
        ASSERT_GE(loop.size(), 3u);
        // Walked against the winding: each edge ends where the one before it starts.
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const EdgeOnLoop& next = loop[(i + 1) % loop.size()];
            // For the triangle (0, 1, 2) the loop is (0, 1), (2, 0), (1, 2): the second edge ends
            // at 0, where the first starts, and the modulo checks the closing step from the last
            // edge to the first.
            EXPECT_EQ(next.Edge.B, loop[i].Edge.A) << i;
            EXPECT_TRUE(next.Face.Contains(next.Edge.A) && next.Face.Contains(next.Edge.B));
        }
    }
    EXPECT_TRUE(SwmDebug::LinesByIndex().Contains(0));
}

TEST_F(IcoSphereTest, SingleTriangleLoopLeavesTheFirstEdgeByItsStart) {
    const std::vector<Vector3> vertices{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Submesh area{0, {Face{0, 1, 2}}};
    const auto& loops = area.FindOuterBorderLoops(vertices);
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_EQ(loops[0].size(), 3u);
    EXPECT_EQ(loops[0][0].Edge, Edge(0, 1));
    // Edge equality ignores direction, so A is checked by itself to fix the order in which the
    // loop is walked.
    EXPECT_EQ(loops[0][1].Edge.A, 2);  // (2, 0) as recorded
    EXPECT_EQ(loops[0][2].Edge.A, 1);  // (1, 2)
}

TEST_F(IcoSphereTest, AllEdgeLoopsSeparateAreaNumbersAndRefloodNumbersLoops) {
    MultimeshIcoSphere sphere = Sphere(2);
    auto& faces = sphere.subMeshes.front().second->Faces;
    for (Face& f : faces)
        f.SubMesh = Ext::Center(f, sphere.vertices).y > 0.0f ? 1 : 0;

    Submesh copy = *sphere.subMeshes.front().second;
    const auto loops = copy.FindAllEdgeLoops(sphere.vertices);
    // The line between the two halves is found once from each side, so there are two loops of
    // equal length, one per area number.
    ASSERT_EQ(loops.size(), 2u);
    std::set<int> areas;
    for (const EdgeLoop& loop : loops) {
        for (const EdgeOnLoop& e : loop)
            EXPECT_EQ(e.Face.SubMesh, loop.front().Face.SubMesh);
        areas.insert(loop.front().Face.SubMesh);
        EXPECT_EQ(loop.size(), loops.front().size());
    }
    EXPECT_EQ(areas, (std::set<int>{0, 1}));

    // This copy of the map keeps the original area alive once the sphere's own map is rebuilt, so
    // the reference `faces` can still be read at the end.
    const SubmeshMap input = sphere.subMeshes;
    sphere.RefloodSubmeshes(input);
    ASSERT_EQ(sphere.subMeshes.size(), 2u);
    EXPECT_EQ(sphere.subMeshes.front().first, 0);
    EXPECT_EQ(sphere.subMeshes.back().second->Index, 1);
    // The flood is not stopped by area numbers: each loop reaches the whole connected sphere.
    EXPECT_EQ(sphere.subMeshes.back().second->Faces.size(), faces.size());
}

TEST_F(IcoSphereTest, AreaMeshColoursMatchTheCoastDistanceRule) {
    const MultimeshIcoSphere sphere = Sphere(2);
    Submesh cap = Select(sphere, [](const Vector3& c) { return c.y > 0.3f; });
    cap.Index = 2;
    cap.FindOuterBorderLoops(sphere.vertices);
    std::vector<Vector3> coast;
    // Consecutive edges meet end to start, so taking A from each one visits every vertex of the
    // loop once.
    for (const EdgeOnLoop& e : cap.OuterBorderLoops[0])
        coast.push_back(sphere.vertices[e.Edge.A]);

    const MeshData mesh = cap.GenerateAreaMesh(sphere.vertices, 5);
    ASSERT_EQ(mesh.vertices.size(), sphere.vertices.size());
    ASSERT_EQ(mesh.triangles.size(), cap.Faces.size() * 3);
    for (const std::uint16_t t : mesh.triangles) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Vector3& c : coast)
            nearest = std::min(nearest, Vector3::Distance(mesh.vertices[t], c));
        EXPECT_FLOAT_EQ(mesh.colors[t].r, nearest);
        // Green is the area's index divided by the count passed in: 2 / 5 = 0.4.
        EXPECT_FLOAT_EQ(mesh.colors[t].g, 0.4f);
        EXPECT_EQ(mesh.colors[t].b, 0.0f);
        EXPECT_EQ(mesh.colors[t].a, 1.0f);
        // Smooth normals of a convex cap point outwards.
        EXPECT_NEAR(mesh.normals[t].magnitude(), 1.0f, 1e-5f);
        // On a unit sphere around the origin a vertex is its own outward direction. Normals
        // derived from flat faces only come close to it, hence 0.9 and not 1.
        EXPECT_GT(Vector3::Dot(mesh.normals[t], mesh.vertices[t]), 0.9f);
    }
}

TEST_F(IcoSphereTest, DisplayNamesAreasOrCombinesThem) {
    MultimeshIcoSphere sphere = Sphere(1);
    auto north =
        std::make_shared<Submesh>(Select(sphere, [](const Vector3& c) { return c.y > 0; }));
    auto south =
        std::make_shared<Submesh>(Select(sphere, [](const Vector3& c) { return c.y <= 0; }));
    north->Index = 7;
    south->Index = 3;
    sphere.SetSubMeshes(SubmeshMap{{7, north}, {3, south}});
    sphere.RecalculateEdgeLoops();
    // Areas are ordered by key, not by insertion, so 3 comes before 7. Names and the material
    // callback then use the position in that order: key 7 is position 1, giving "Area 1" and
    // material 11.
    ASSERT_EQ(sphere.SubMeshes().front(), south);

    const auto objects = sphere.Display([](int i) { return 10 + i; });
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].name, "Area 0");
    EXPECT_EQ(objects[1].name, "Area 1");
    EXPECT_EQ(objects[1].materialIndex, 11);
    EXPECT_EQ(objects[0].mesh.triangles.size(), south->Faces.size() * 3);

    sphere.combineMeshes = true;
    const auto combined = sphere.Display([](int i) { return 10 + i; });
    ASSERT_EQ(combined.size(), 1u);
    EXPECT_EQ(combined[0].materialIndex, 10);
    EXPECT_EQ(combined[0].mesh.vertices.size(), 2 * sphere.vertices.size());
    EXPECT_EQ(combined[0].mesh.triangles.size(), 80u * 3);
    // Both area meshes carry the full list of 42 vertices, so the combined mesh has 84, and the
    // second area's indices are shifted by 42.
    EXPECT_EQ(combined[0].mesh.triangles.back(),
              north->Faces.back().Z + static_cast<int>(sphere.vertices.size()));
}

TEST_F(IcoSphereTest, CombiningRefusesMoreVerticesThan16BitIndicesReach) {
    MeshData half;
    half.vertices.resize(32768);
    half.triangles = {0, 1, 32767};
    const MeshData combined = MeshData::Combine({half, half});
    // Two halves of 32768 vertices fill the 16-bit range exactly: the last index becomes 32767 +
    // 32768 = 65535. One more vertex makes 65537 and is refused. The inputs have no colours, yet
    // the result has one per vertex.
    EXPECT_EQ(combined.triangles.back(), 65535);
    EXPECT_EQ(combined.colors.size(), 65536u);
    EXPECT_THROW(MeshData::Combine({half, half, MeshData{{Vector3{}}, {}, {}, {}}}),
                 std::length_error);
}

}  // namespace
}  // namespace sv
