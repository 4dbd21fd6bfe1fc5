/*
 * Checks the hull that ConvexHull::compute wraps around points on the x-z plane, starting from the
 * smallest x. The flag asks for a closed outline, which repeats the first corner at the end.
 * Degenerate input must still finish with a bounded result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/ext/ConvexHull.h"

namespace sv {
namespace {

const std::vector<Vector3> kSquareAndCentre{
    {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5f, 0, 0.5f}};

TEST(ConvexHull, ASquareWithItsCentreGivesTheCornersFromTheLeft) {
    const std::vector<Vector3> hull = ConvexHull::compute(kSquareAndCentre, false);
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_EQ(hull[0].x, 0.0f);
    for (const Vector3& corner : hull) {
        EXPECT_NE(corner, Vector3(0.5f, 0, 0.5f));
    }
    const std::vector<Vector3> looped = ConvexHull::compute(kSquareAndCentre, true);
    ASSERT_EQ(looped.size(), 5u);
    EXPECT_EQ(looped.back(), looped.front());
    EXPECT_EQ(std::vector<Vector3>(looped.begin(), looped.end() - 1), hull);
}

// Six raised points share four x-z positions, so four corners remain. The four points on a line
// may give at most five entries, and a single looped point gives itself twice.
TEST(ConvexHull, HeightsAreIgnoredAndTheWrapAlwaysEnds) {
    // The same corners at other heights: each counts as the corner under it.
    const std::vector<Vector3> raised{{0, 0, 0}, {1, 2, 0}, {1, 0, 1},
                                      {0, 3, 1}, {0, 5, 0}, {1, 0, 1}};
    const std::vector<Vector3> hull = ConvexHull::compute(raised, false);
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_EQ(hull[0], Vector3(0, 0, 0));

    // Collinear and repeated points still end within n + 1 steps.
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}};
    EXPECT_LE(ConvexHull::compute(line, false).size(), line.size() + 1);
    EXPECT_EQ(ConvexHull::compute({{2, 0, 3}}, true).size(), 2u);
    EXPECT_TRUE(ConvexHull::compute({}, false).empty());
}

}  // namespace
}  // namespace sv
