/*
 * Tests the path from a generated sphere to the data the map runs on: FromSphere flattens
 * submeshes and colours into a record, ToRuntimeData splits that record into areas with neighbours
 * and coast distances, and ToAreaMeshes turns those into drawable meshes. Some tests build small
 * spheres or records by hand so that the expected indices and counts can be worked out on paper.
 * Others start from a cap planet and compare the result with the surfaces it was built from.
 */
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "tests/game/worldmap/PlanetFixtures.h"
#include "tests/game/worldmap/PlanetTestChecks.h"

namespace sv {
namespace {

using Colors = std::vector<std::int32_t>;
using testing::ErrorOf;
using testing::ExpectSoundArea;

// SwmDebug is cleared through a static call, so its state outlives a single test. Clearing on both
// sides keeps a test from seeing what an earlier one left and from leaving anything behind.
class RuntimePlanetDataTest : public ::testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }
};

TEST_F(RuntimePlanetDataTest, HandBuiltPlanetConvertsWithWallsLeftOffTheSurface) {
    // Uneven ground: a radius test would drop surface faces here; orientation does not.
    const testing::CapPlanet planet = testing::MakeCapPlanet(3, 1, 0.05f);
    // Colours are looked up by area number, so area 0 gets 3 and area 1 gets 4.
    const SerializedWorldMap record = SerializedWorldMap::FromSphere(planet.sphere, Colors{3, 4});
    const RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(record);

    ASSERT_EQ(data.areas.size(), 2u);
    EXPECT_EQ(data.vertices.size(), record.vertices->size());
    const std::set<std::uint16_t> coast(record.edgeVertices->begin(), record.edgeVertices->end());
    // Areas lie back to back in record.triangles, so each one starts where the index counts of
    // those before it end.
    std::size_t triangleStart = 0;
    for (std::size_t a = 0; a < data.areas.size(); ++a) {
        SCOPED_TRACE("area " + std::to_string(a));
        const RuntimePlanetAreaData& area = data.areas[a];
        EXPECT_EQ(area.areaIdx, a);
        EXPECT_EQ(area.color, a == 0 ? 3 : 4);
        // The cap's own faces come first in the area's list and are exactly its surface.
        const std::size_t surface = planet.surfaces[a].size();
        // Has to stop the test on a mismatch, since the loop below indexes both face lists up to
        // this size.
        ASSERT_EQ(area.surfaceFaces.size(), surface);
        EXPECT_GT(area.allFaces.size(), surface);
        for (std::size_t i = 0; i < surface; ++i) {
            EXPECT_EQ(area.surfaceFaces[i].face.VerticesCw(), area.allFaces[i].VerticesCw());
        }
        EXPECT_EQ(area.allTriangles.size(), 3 * area.allFaces.size());
        EXPECT_TRUE(std::equal(area.allTriangles.begin(), area.allTriangles.end(),
                               record.triangles->begin() + triangleStart));
        triangleStart += area.allTriangles.size();
        // A distance of 2 means a face with a whole face between it and the nearest coastal one.
        EXPECT_GE(ExpectSoundArea(area, coast), 2) << "no inland face for a flag";
    }
}

TEST_F(RuntimePlanetDataTest, NeighboursFollowTheCornerOrderAndUnreachedFacesAreMarked) {
    MultimeshIcoSphere sphere;
    // Zero iterations leave the plain icosahedron with its 20 faces; this must be set before
    // GenerateData runs.
    sphere.iterations = 0;
    sphere.GenerateData();
    SerializedWorldMap record = SerializedWorldMap::FromSphere(sphere, Colors{1});
    // A closed sphere has no coast: no face is reached.
    EXPECT_TRUE(record.edgeVertices->empty());
    RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(record);
    const auto& faces = data.areas[0].surfaceFaces;
    ASSERT_EQ(faces.size(), 20u);
    // Face (0, 11, 5): the faces of vertex 0 first, then the new ones of 11, then of 5.
    EXPECT_EQ(faces[0].neighbours, (std::vector<std::uint16_t>{1, 4, 6}));
    for (const FaceAndMetadata& face : faces) {
        // On a closed sphere every edge joins two faces, so each triangle has exactly three
        // neighbours.
        EXPECT_EQ(face.neighbours.size(), 3u);
        EXPECT_EQ(face.distanceToEdge, FaceAndMetadata::kUnreachedDistance);
    }

    // With vertex 0 as coast, its five faces are 0 and the far cap is three steps away.
    record.edgeVertices = std::vector<std::uint16_t>{0};
    // Kept in step with edgeVertices: one area with one coast entry.
    record.edgeVertexAreas = std::vector<std::int32_t>{1};
    data = SerializedWorldMap::ToRuntimeData(record);
    ExpectSoundArea(data.areas[0], {0});
    std::multiset<int> distances;
    for (const FaceAndMetadata& face : data.areas[0].surfaceFaces) {
        distances.insert(face.distanceToEdge);
    }
    EXPECT_EQ(distances.count(0), 5u);
    // The icosahedron's faces fall into four rings of five around vertex 0, at distances 0, 1, 2
    // and 3. The last element of the multiset is the largest, so a face the fill missed would show
    // up here as well.
    EXPECT_EQ(*distances.rbegin(), 3);
}

TEST_F(RuntimePlanetDataTest, WriterDropsUnusedVerticesAndKeepsTheOrderOfTheRest) {
    MultimeshIcoSphere sphere;
    // Only vertices 0, 2 and 3 are used by the face below. Dropping 1 and 4 renumbers them to 0, 1
    // and 2, so Face(0, 2, 3) is stored as 0, 1, 2.
    sphere.vertices = {{1, 0, 0}, {9, 9, 9}, {0, 1, 0}, {0, 0, 1}, {7, 7, 7}};
    SubmeshMap areas;
    areas.Set(0, std::make_shared<Submesh>(0, std::vector<Face>{Face(0, 2, 3)}));
    sphere.SetSubMeshes(std::move(areas));
    // The loops describe the submeshes' borders, so they are recalculated after the submeshes are
    // set.
    sphere.RecalculateEdgeLoops();
    const SerializedWorldMap record = SerializedWorldMap::FromSphere(sphere, Colors{1});
    EXPECT_EQ(record, testing::OneAreaRecord());
}

TEST_F(RuntimePlanetDataTest, CoastCountsAreTheEntriesEachAreaAdded) {
    // Two triangles meeting at one corner: the border walk passes that corner twice, so the
    // loops hold six edges over five distinct vertices.
    MultimeshIcoSphere sphere;
    // Both faces use vertex 0 and share nothing else: 3 + 3 border edges, but 1 + 2 + 2 distinct
    // vertices.
    sphere.vertices = {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {-1, 1, 0}, {-1, 1, -1}};
    SubmeshMap areas;
    areas.Set(0, std::make_shared<Submesh>(0, std::vector<Face>{Face(0, 2, 1), Face(0, 4, 3)}));
    sphere.SetSubMeshes(std::move(areas));
    sphere.RecalculateEdgeLoops();
    std::size_t loopEdges = 0;
    for (const EdgeLoop& loop : sphere.SubMeshes()[0]->OuterBorderLoops) {
        loopEdges += loop.size();
    }
    ASSERT_EQ(loopEdges, 6u);
    const SerializedWorldMap record = SerializedWorldMap::FromSphere(sphere, Colors{1});
    EXPECT_EQ(record.edgeVertices->size(), 5u);
    // The count is taken after the repeated corner is dropped. A count of 6, one per loop edge,
    // would not match the five stored entries, and the validator refuses such a sum.
    EXPECT_EQ(*record.edgeVertexAreas, std::vector<std::int32_t>{5});
    EXPECT_EQ(SerializedWorldMap::Deserialize(SerializedWorldMap::Serialize(record)), record);
}

TEST_F(RuntimePlanetDataTest, ColoursFollowAreaNumbersAndAMissingOneFails) {
    // Area numbers 0 and 2: number 1 lost its centre to the water.
    const testing::CapPlanet planet = testing::MakeCapPlanet(2, 2);
    const SerializedWorldMap record =
        SerializedWorldMap::FromSphere(planet.sphere, Colors{5, 6, 7});
    // The colour list is indexed by area number, not by position among the surviving areas. Area 2
    // therefore takes 7, and the 6 of the lost area 1 is skipped.
    EXPECT_EQ(*record.areaColors, (std::vector<std::uint16_t>{5, 7}));
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::FromSphere(planet.sphere, Colors{5}); }),
              "Planet area 2 has no colour");
    // FromSphere also takes a list of structs and reads their Color member; here entries 0 and 2
    // give 8 and 9.
    struct Area {
        int Color;
    };
    EXPECT_EQ(
        *SerializedWorldMap::FromSphere(planet.sphere, std::vector<Area>{{8}, {0}, {9}}).areaColors,
        (std::vector<std::uint16_t>{8, 9}));
}

TEST_F(RuntimePlanetDataTest, WriterRefusesPlanetsPastSixteenBitIndices) {
    MultimeshIcoSphere sphere;
    std::vector<Face> faces;
    // The last pass has v = 65532 and uses vertices up to 65534, so the loop alone uses 65,535
    // vertices, which is the limit. The extra face after it brings in number 65535 and goes one
    // over.
    for (int v = 0; v + 2 < 65536; v += 3) {
        faces.push_back(Face(v, v + 1, v + 2));
    }
    faces.push_back(Face(65535, 0, 1));  // 65,536 distinct vertices in use
    // The positions are all equal, yet the planet is still refused: vertices are counted by index
    // and not merged by position.
    sphere.vertices.assign(65536, Vector3{0, 1, 0});
    SubmeshMap areas;
    areas.Set(0, std::make_shared<Submesh>(0, std::move(faces)));
    sphere.SetSubMeshes(std::move(areas));
    EXPECT_EQ(ErrorOf([&] { (void)SerializedWorldMap::FromSphere(sphere, Colors{1}); }),
              "Planet needs more than 65535 vertices");
}

TEST_F(RuntimePlanetDataTest, ConversionNeedsEveryMemberAndEnoughPerAreaEntries) {
    // The edgeVertexAreas of the one-area record is left as it is, with a single entry. The fourth
    // case relies on this and has nothing more to break.
    const auto twoAreas = [] {
        SerializedWorldMap r = testing::OneAreaRecord();
        *r.triangles = {0, 1, 2, 2, 1, 0};
        *r.triangleAreas = {3, 3};
        *r.areaColors = {1, 2};
        return r;
    };
    struct Case {
        const char* message;
        std::function<void(SerializedWorldMap&)> breakIt;
    };
    const Case cases[] = {
        {"Planet data has no vertices, which the map needs", [](auto& r) { r.vertices.reset(); }},
        {"Planet data has no edgeVertexAreas", [](auto& r) { r.edgeVertexAreas.reset(); }},
        {"Planet data has no areaColors", [](auto& r) { r.areaColors.reset(); }},
        {"Planet data edgeVertexAreas holds 1 entries for 2 areas", [](auto&) {}},
        {"triangles index 3",
         [](auto& r) {
             *r.edgeVertexAreas = {3, 0};
             (*r.triangles)[0] = 3;
         }},
    };
    // Each case works on a new record, so one break cannot hide another. The areaColors case also
    // shows that absent members are reported before short per-area lists, because edgeVertexAreas
    // is too short there as well.
    for (const Case& c : cases) {
        SerializedWorldMap record = twoAreas();
        c.breakIt(record);
        EXPECT_NE(ErrorOf([&] { (void)SerializedWorldMap::ToRuntimeData(record); }).find(c.message),
                  std::string::npos)
            << c.message;
    }
}

TEST_F(RuntimePlanetDataTest, FloodFillSkipsFacesCutOffFromTheCoast) {
    SerializedWorldMap record;
    // The fill needs only the coast from the record; faces and neighbours are passed in, so the
    // other members stay absent.
    record.edgeVertices = std::vector<std::uint16_t>{0};
    std::vector<FaceAndMetadata> faces(3);
    faces[0].face = Face(0, 1, 2);
    faces[0].neighbours = {1};
    faces[1].face = Face(1, 2, 3);
    faces[1].neighbours = {0};
    faces[2].face = Face(4, 5, 6);  // an island without coast
    const auto filled = SerializedWorldMap::FloodFillDistances(record, faces);
    // Face 0 touches coast vertex 0 and starts at 0, face 1 is reached through it at 1, and face 2
    // has no neighbours to be reached from.
    EXPECT_EQ(filled[0].distanceToEdge, 0);
    EXPECT_EQ(filled[1].distanceToEdge, 1);
    EXPECT_EQ(filled[2].distanceToEdge, FaceAndMetadata::kUnreachedDistance);
}

TEST_F(RuntimePlanetDataTest, AreaMeshesCarryTheirTrianglesAndCoastColours) {
    const testing::CapPlanet planet = testing::MakeCapPlanet(2);
    const RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(
        SerializedWorldMap::FromSphere(planet.sphere, Colors{1, 2}));
    const std::vector<MeshData> meshes = SerializedWorldMap::ToAreaMeshes(data);
    ASSERT_EQ(meshes.size(), 2u);
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        const MeshData& mesh = meshes[k];
        EXPECT_EQ(mesh.triangles, data.areas[k].allTriangles);
        // Each area's mesh carries the planet's whole vertex list, which lets its triangles keep
        // the planet-wide indices unchanged.
        ASSERT_EQ(mesh.vertices.size(), data.vertices.size());
        for (const std::uint16_t v : data.areas[k].allTriangles) {
            // Green tells the areas apart: 0 for area 0 and 0.5 for area 1.
            EXPECT_FLOAT_EQ(mesh.colors[v].g, k / 2.0f);
        }
        for (const std::uint16_t v : data.areas[k].edgeVertices) {
            // Red drops to 0 on the area's own coast vertices.
            EXPECT_FLOAT_EQ(mesh.colors[v].r, 0.0f);
        }
    }

    // Flat shading: the same triangles and colours, each corner a vertex of its own.
    const std::vector<MeshData> flat = SerializedWorldMap::ToAreaMeshes(data, true);
    ASSERT_EQ(flat.size(), 2u);
    const MeshData& shared = meshes[1];
    // Stops the test on a mismatch, because the loop reads the flat vertices by triangle index
    // position.
    ASSERT_EQ(flat[1].vertices.size(), shared.triangles.size());
    for (std::size_t i = 0; i < shared.triangles.size(); ++i) {
        // With no shared corners the indices simply count up; the vertex and colour at i must
        // equal those the shared mesh reaches through its index i.
        EXPECT_EQ(flat[1].triangles[i], i);
        EXPECT_TRUE(flat[1].vertices[i].Equals(shared.vertices[shared.triangles[i]]));
        EXPECT_FLOAT_EQ(flat[1].colors[i].r, shared.colors[shared.triangles[i]].r);
    }
}

}  // namespace
}  // namespace sv
