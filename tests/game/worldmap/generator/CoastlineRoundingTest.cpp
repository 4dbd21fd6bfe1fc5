#include <gtest/gtest.h>

#include <algorithm>

#include "game/worldmap/generator/CoastlineRounding.h"
#include "game/worldmap/geometry/SwmDebug.h"

namespace sv {
namespace {

// Planar fixtures in z = 0, wound counter-clockwise seen from +z.
class CoastlineRoundingTest : public testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }

    // A unit square of two faces; its loop is [(0,1), (3,0), (2,3), (1,2)] and corner 0 is
    // convex.
    static std::vector<Vector3> SquareVertices() {
        return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    }
    static Submesh Square() { return Submesh{0, {Face{0, 1, 2}, Face{0, 2, 3}}}; }

    // Three quarters of a fan around vertex 0: the missing quarter is a notch at 0.
    static std::vector<Vector3> NotchVertices() {
        return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    }
    static Submesh Notch() { return Submesh{0, {Face{0, 1, 2}, Face{0, 2, 3}, Face{0, 3, 4}}}; }

    struct Outcome {
        std::size_t faces, loopLength, vertices;
    };
    // Rounds the one area of a planet made of `vertices`.
    static Outcome Round(std::vector<Vector3>& vertices, Submesh& area, RoundingSettings settings,
                         std::unordered_set<std::uint16_t> protect) {
        MultimeshIcoSphere sphere;
        sphere.vertices = vertices;
        auto shared = std::make_shared<Submesh>(area);
        sphere.SetSubMeshes(SubmeshMap{{0, shared}});
        CoastlineRounding(sphere.vertices, settings, protect).RoundCorners(sphere);
        vertices = sphere.vertices;
        area = *shared;
        return {area.Faces.size(), area.OuterBorderLoops.at(0).size(), vertices.size()};
    }
};

TEST_F(CoastlineRoundingTest, OuterAndInnerCornerCounts) {
    RoundingSettings settings;
    settings.AngleSmoothingAmount = 0.5f;
    {
        auto v = SquareVertices();
        auto area = Square();
        const Outcome o = Round(v, area, settings, {1, 2, 3});
        // Two faces out, three in; the loop gains one entry and the planet two vertices.
        EXPECT_EQ(o.faces, 2u - 2 + 3);
        EXPECT_EQ(o.loopLength, 5u);
        EXPECT_EQ(o.vertices, 4u + 2);
        EXPECT_TRUE(v[4].Equals(Vector3{0.5f, 0, 0}));  // p0 half-way from far0 = 1 to the corner
        EXPECT_TRUE(v[5].Equals(Vector3{0, 0.5f, 0}));
        EXPECT_TRUE(SwmDebug::SpheresByColor().Contains(Color::yellow()));
    }
    {
        auto v = NotchVertices();
        auto area = Notch();
        const Outcome o = Round(v, area, settings, {1, 2, 3, 4});
        EXPECT_EQ(o.faces, 3u - 2 + 5);
        EXPECT_EQ(o.loopLength, 6u);
        EXPECT_EQ(o.vertices, 5u + 2);
        // The notch face (p0, corner, p1) is part of the area now.
        EXPECT_NE(std::find(area.Faces.begin(), area.Faces.end(), Face{5, 0, 6}), area.Faces.end());
    }
}

TEST_F(CoastlineRoundingTest, ThresholdAmountAndProtectedCorners) {
    struct Case {
        const char* name;
        float threshold, amount;
        std::unordered_set<std::uint16_t> protect;
        bool rounded;
        Vector3 p0;
    };
    const Case cases[] = {
        {"exactly the threshold rounds", 90.0f, 1.0f, {1, 2, 3}, true, {1, 0, 0}},
        {"a smaller turn stays", 90.01f, 1.0f, {1, 2, 3}, false, {}},
        {"protected corner stays", 15.0f, 1.0f, {0, 1, 2, 3}, false, {}},
        {"amount above 1 acts as 1", 15.0f, 3.0f, {1, 2, 3}, true, {1, 0, 0}},
        {"amount below 0 clamps to the corner", 15.0f, -2.0f, {1, 2, 3}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = SquareVertices();
        auto area = Square();
        RoundingSettings settings;
        settings.AngleSmoothingThreshold = c.threshold;
        settings.AngleSmoothingAmount = c.amount;
        const Outcome o = Round(v, area, settings, c.protect);
        EXPECT_EQ(o.loopLength, c.rounded ? 5u : 4u);
        if (c.rounded) {
            EXPECT_TRUE(v.at(4).Equals(c.p0));
        }
    }
}

TEST_F(CoastlineRoundingTest, StraightBordersAndSingleFacesAreNeverRounded) {
    // A strip of two faces along the x axis: the border runs straight through vertex 1.
    std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    Submesh strip{0, {Face{0, 1, 3}, Face{1, 2, 3}}};
    const auto straight = Round(v, strip, RoundingSettings{}, {2, 3});
    EXPECT_EQ(straight.loopLength, 4u);
    EXPECT_EQ(straight.faces, 2u);

    auto tv = SquareVertices();
    Submesh triangle{0, {Face{0, 1, 2}}};
    const auto single = Round(tv, triangle, RoundingSettings{}, {});
    EXPECT_EQ(single.loopLength, 3u);
    EXPECT_EQ(single.vertices, 4u);
}

TEST_F(CoastlineRoundingTest, RoundedLoopsStayChainedAndLoopMarkersAreCleared) {
    SwmDebug::Add(Vector3{}, Vector3::one(), DebugItemType::EdgeLoops, 9);
    auto v = SquareVertices();
    auto area = Square();
    Round(v, area, RoundingSettings{}, {});
    const EdgeLoop& loop = area.OuterBorderLoops.at(0);
    EXPECT_GT(loop.size(), 4u);
    for (std::size_t i = 0; i < loop.size(); ++i)
        EXPECT_EQ(loop[(i + 1) % loop.size()].Edge.B, loop[i].Edge.A) << i;
    EXPECT_FALSE(SwmDebug::LinesByIndex().Contains(9));
}

}  // namespace
}  // namespace sv
