#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/worldmap/generator/AreaSplit.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

std::vector<Face> Range(const std::vector<Face>& faces, std::size_t count) {
    return {faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::set<std::uint16_t> VerticesOf(const std::vector<Face>& faces, int area) {
    std::set<std::uint16_t> result;
    for (const Face& f : faces)
        if (f.SubMesh == area)
            result.insert({f.X, f.Y, f.Z});
    return result;
}

class AreaSplitTest : public testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }

    // One face (0, 1, 2) with a neighbour across each edge whose far vertex is 3, 4 or 5.
    std::vector<Vector3> vertices{{1, 0, 0},           {0, 1, 0},           {0, 0, 1},
                                  {0.6f, 0.6f, -0.5f}, {-0.5f, 0.6f, 0.6f}, {0.6f, -0.5f, 0.6f}};
    Submesh fan{0, {Face{0, 1, 2}, Face{1, 0, 3}, Face{2, 1, 4}, Face{0, 2, 5}}};
    Submesh single{0, {Face{0, 1, 2}}};
};

TEST_F(AreaSplitTest, TwoCornersOfOneAreaAndWater) {
    AreaSplit split(vertices);
    const auto out = split.Subdivide(single, {2, 2, -1});
    // Corner faces of X and Y, the middle face, nothing at the water corner; one midpoint per
    // land-water edge.
    ASSERT_EQ(vertices.size(), 6u + 3);
    const std::vector<Face> expected{{0, 6, 8, 2}, {1, 7, 6, 2}, {6, 7, 8, 2}};
    ASSERT_EQ(out.faces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out.faces[i].VerticesCw(), expected[i].VerticesCw()) << i;
        EXPECT_EQ(out.faces[i].SubMesh, 2);
    }
    const std::vector<AreaPair> pairs(out.adjacencies.begin(), out.adjacencies.end());
    EXPECT_EQ(pairs, (std::vector<AreaPair>{{2, 2}, {2, -1}, {-1, 2}}));
}

TEST_F(AreaSplitTest, TwoAreasGetTheirOwnMidpointCopies) {
    AreaSplit split(vertices);
    const auto out = split.Subdivide(single, {3, 5, 5});
    // (X, Y) and (Z, X) get a copy per area, (Y, Z) one shared by area 5.
    EXPECT_EQ(vertices.size(), 6u + 5);
    ASSERT_EQ(out.faces.size(), 4u);
    EXPECT_EQ(std::count_if(out.faces.begin(), out.faces.end(),
                            [](const Face& f) { return f.SubMesh == 3; }),
              1);
    const auto area3 = VerticesOf(out.faces, 3);
    const auto area5 = VerticesOf(out.faces, 5);
    std::vector<std::uint16_t> shared;
    std::set_intersection(area3.begin(), area3.end(), area5.begin(), area5.end(),
                          std::back_inserter(shared));
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(out.faces.back().SubMesh, 5);  // the middle goes to the pair
}

TEST_F(AreaSplitTest, ThreeLabelsWithWaterGiveNoMiddle) {
    AreaSplit split(vertices);
    const auto out = split.Subdivide(single, {1, 2, -1});
    ASSERT_EQ(out.faces.size(), 2u);
    EXPECT_EQ(out.faces[0].SubMesh, 1);
    EXPECT_EQ(out.faces[1].SubMesh, 2);
    EXPECT_TRUE(split.DontRoundVertices().empty());
}

TEST_F(AreaSplitTest, ThreeAreasVoteOnTheMiddleByTheNeighboursFarVertices) {
    struct Case {
        VertexLabels labels;
        int middle;  // the area that takes the middle fan
    };
    // Far vertices 3 and 5 in area aX = 1 remove it from the vote: the middle goes to 2.
    // Without a removal the smallest label, 1, wins.
    const Case cases[] = {{{1, 2, 3, 1, 2, 1}, 2}, {{1, 2, 3, 3, 1, 2}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        std::vector<Vector3> v = vertices;
        Submesh area = fan;
        AreaSplit split(v);
        const auto out = split.Subdivide(area, c.labels);
        // The first face yields two corner faces and a fan of four in the middle area, whose
        // corner face is gone.
        const auto first = Range(out.faces, 6);
        std::multiset<int> areas;
        for (const Face& f : first)
            areas.insert(f.SubMesh);
        EXPECT_EQ(areas.count(c.middle), 4u);
        EXPECT_EQ(areas.size(), 6u);
        for (const Face& f : Range(first, 2))
            EXPECT_NE(f.SubMesh, c.middle);
        // The three midpoint copies on the opposite edge are protected.
        EXPECT_EQ(split.DontRoundVertices().size(), 3u);
        for (const Face& f : first) {
            const Vector3 n = WorldMapGenExtensions::FaceNormal(f, v);
            if (n.sqrMagnitude() > 0) {
                EXPECT_GT(Vector3::Dot(n, Vector3{1, 1, 1}), 0.0f) << "winding kept";
            }
        }
    }
}

TEST_F(AreaSplitTest, WholeSphereOfOneAreaQuadruplesAndLaterSubmeshesWin) {
    MultimeshIcoSphere sphere;
    sphere.GenerateData();
    AreaSplit split(sphere.vertices);
    const auto result = split.Subdivide(sphere, VertexLabels(sphere.vertices.size(), 0));
    ASSERT_EQ(result.areas.size(), 1u);
    EXPECT_EQ(result.areas.Find(0)->get()->Faces.size(), 5120u);
    EXPECT_EQ(sphere.vertices.size(), 642u + 1920u);  // one midpoint per edge, shared

    // Two submeshes that both produce area 4: only the later one's faces stay.
    MultimeshIcoSphere twice;
    twice.iterations = 0;
    twice.GenerateData();
    const auto& faces = twice.subMeshes.Find(0)->get()->Faces;
    twice.SetSubMeshes(SubmeshMap{{0, std::make_shared<Submesh>(0, Range(faces, 2))},
                                  {1, std::make_shared<Submesh>(1, std::vector<Face>{faces[5]})}});
    AreaSplit again(twice.vertices);
    const auto replaced = again.Subdivide(twice, VertexLabels(twice.vertices.size(), 4));
    ASSERT_EQ(replaced.areas.size(), 1u);
    EXPECT_EQ(replaced.areas.Find(4)->get()->Faces.size(), 4u);
}

}  // namespace
}  // namespace sv
