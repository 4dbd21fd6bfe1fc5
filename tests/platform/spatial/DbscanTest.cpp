/*
 * Checks the clustering of 2D points against hand-written labels and against a brute-force search.
 * Run and RunBruteForce take the same points, radius and minimum, and must agree on the exact
 * cluster numbers, not just on the grouping. Small tables fix the labelling rules first. After
 * that, PointSets builds 200 repeatable random sets, shaped to put points on or near the borders
 * where a grid search can go wrong, and both results are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/spatial/Dbscan.h"

namespace sv {
namespace {

using Labels = std::vector<std::int32_t>;
constexpr std::int32_t N = Dbscan::kNoise;

// One input with the label expected for each point, in the order of the points: a cluster number
// counted from 0, or N for noise.
struct RuleCase {
    std::string name;
    std::vector<Vector2> points;
    float eps;
    std::int32_t minPoints;
    Labels labels;
};

// Small fixtures for each rule, checked on both searches.
TEST(Dbscan, FollowsTheLabellingRules) {
    // In the border case, x = 2 has three points within 1.0 counting itself (1, 2 and 3), short of
    // the minimum of 4, so it cannot start a cluster. Index 1 at x = 3 has five and starts cluster
    // 0, which takes in index 0. Cluster 1 is found later, from index 5, and may not take that
    // point over. The cases at exactly eps use halves and quarters, which floats hold without
    // rounding.
    const std::vector<RuleCase> cases = {
        {"empty", {}, 1.0f, 2, {}},
        {"a point counts itself", {{0, 0}, {1, 0}}, 1.0f, 2, {0, 0}},
        {"two is not three", {{0, 0}, {1, 0}}, 1.0f, 3, {N, N}},
        {"exactly eps apart are neighbours", {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, 0.5f, 3, {0, 0, 0}},
        {"just past eps is not", {{0, 0}, {0.5001f, 0}}, 0.5f, 2, {N, N}},
        {"minimum 1 makes every point a cluster", {{0, 0}, {5, 0}, {5.5f, 0}}, 1.0f, 1, {0, 1, 1}},
        {"eps 0 joins duplicates only", {{1, 1}, {1, 1}, {1.0001f, 1}}, 0.0f, 2, {0, 0, N}},
        // The border point (index 0) is reached by both clusters; the one found first owns it.
        {"border joins the first cluster found",
         {{2, 0}, {3, 0}, {3.25f, 0}, {3.5f, 0}, {3.75f, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0}}, 1.0f, 4,
         {0, 0, 0, 0, 0, 1, 1, 1, 1}},
        // Numbered by discovery: the cluster holding index 0 is 0 even though it lies farther right.
        {"numbered by discovery", {{9, 0}, {0, 0}, {9.5f, 0}, {0.5f, 0}}, 1.0f, 2, {0, 1, 0, 1}},
        {"noise stays out", {{0, 0}, {0.5f, 0}, {10, 10}}, 1.0f, 2, {0, 0, N}},
        {"negative coordinates across cell edges", {{-0.5f, -0.5f}, {0.2f, 0.2f}, {-1.5f, -0.5f}}, 1.0f, 2,
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& result :
             {Dbscan::Run(c.points, c.eps, c.minPoints), Dbscan::RunBruteForce(c.points, c.eps, c.minPoints)}) {
            EXPECT_EQ(result.labels, c.labels);
        }
    }
}

TEST(Dbscan, ClustersListTheirMembersInIndexOrder) {
    // With eps 0.6 the points at x = 0 and x = 1 are too far apart to be neighbours and are joined
    // only through 0.5. That gives indices 0, 2 and 5, while 10 and 10.5 form the second cluster
    // and 20 stays alone.
    const std::vector<Vector2> points = {{0, 0}, {10, 0}, {0.5f, 0}, {10.5f, 0}, {20, 0}, {1, 0}};
    const auto result = Dbscan::Run(points, 0.6f, 2);
    ASSERT_EQ(result.clusters.size(), 2u);
    EXPECT_EQ(result.clusters[0], (Labels{0, 2, 5}));
    EXPECT_EQ(result.clusters[1], (Labels{1, 3}));
    EXPECT_EQ(result.labels[4], N);
}

TEST(Dbscan, PointsOffThePlaneAreAlone) {
    // A distance to NaN is NaN, and so is infinity minus infinity, so no comparison with eps
    // succeeds, not even between the two equal points at indices 2 and 4. With a minimum of 1 each
    // of them becomes a cluster of its own instead of noise, and the two finite points still share
    // label 1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vector2> points = {{nan, 0}, {0, 0}, {inf, 0}, {0.5f, 0}, {inf, 0}};
    for (const auto& result : {Dbscan::Run(points, 1.0f, 1), Dbscan::RunBruteForce(points, 1.0f, 1)}) {
        EXPECT_EQ(result.labels, (Labels{0, 1, 2, 1, 3}));
    }
}

// Seeded point sets of the shapes that break grids: clumps, lines on exact multiples of eps,
// duplicates, pairs exactly eps apart, far from the origin, tiny and degenerate parameters.
class PointSets {
public:
    explicit PointSets(std::uint32_t seed) : random_(seed) {}

    struct Set {
        std::vector<Vector2> points;
        float eps;
        std::int32_t minPoints;
    };

    // Draws eps, the minimum and a point count, then fills in the shape chosen by kind. Draws
    // inside braces run from left to right by the rules of the language, so a seed gives the same
    // set with any compiler; moved into ordinary call arguments, their order would no longer be
    // fixed.
    Set Make(int kind) {
        Set set{{}, Pick({0.5f, 1.0f, 2.0f, 4.0f, 0.1f, 0.3f}), static_cast<std::int32_t>(Uniform(1, 6))};
        const int count = Uniform(0, 300);
        switch (kind % 8) {
            case 0:  // clumps of squads
                // The division drops the remainder: a count of 100 over 8 clumps gives 12 points
                // each, 96 in all.
                for (int c = 0, clumps = Uniform(1, 8); c < clumps; ++c) {
                    const Vector2 centre{Real(-60, 60), Real(-60, 60)};
                    for (int i = 0, size = count / clumps; i < size; ++i) {
                        set.points.push_back(centre + Vector2{Real(-3, 3), Real(-3, 3)});
                    }
                }
                break;
            case 1:  // lines on exact multiples of eps, with gaps
                for (int i = 0; i < count; ++i) {
                    // Each point picks at random whether the long range of -40 to 40 runs along x
                    // or y, which makes two crossing bands. Whole multiples of eps put the points
                    // on cell borders.
                    const float step = static_cast<float>(Uniform(-40, 40));
                    set.points.push_back(Uniform(0, 1) ? Vector2{step * set.eps, static_cast<float>(Uniform(-3, 3)) * set.eps}
                                                       : Vector2{static_cast<float>(Uniform(-3, 3)) * set.eps, step * set.eps});
                }
                break;
            case 2:  // duplicates
                for (int i = 0; i < count; ++i) {
                    // About two points in three copy an earlier one. The test for i > 0 must come
                    // first, because Uniform(0, -1) would take a remainder by zero.
                    set.points.push_back(i > 0 && Uniform(0, 2) ? set.points[static_cast<std::size_t>(Uniform(0, i - 1))]
                                                                : Vector2{Real(-20, 20), Real(-20, 20)});
                }
                break;
            case 3:  // pairs exactly eps apart along an axis
                for (int i = 0; i < count / 2; ++i) {
                    // Rounding to quarters keeps the coordinates exact, so adding an eps of 0.5,
                    // 1, 2 or 4 gives a distance of exactly eps. With 0.1 and 0.3 the sum may
                    // round to either side, and both searches still have to decide alike.
                    const Vector2 a{std::round(Real(-30, 30)) * 0.25f, std::round(Real(-30, 30)) * 0.25f};
                    set.points.push_back(a);
                    set.points.push_back(Uniform(0, 1) ? a + Vector2{set.eps, 0} : a + Vector2{0, -set.eps});
                }
                break;
            case 4:  // spread far from the origin
                for (int i = 0; i < count; ++i) {
                    // Near these coordinates neighbouring floats lie about 0.0005 apart, so
                    // rounding weighs far more than it does close to the origin.
                    set.points.push_back({4096.0f + Real(0, 40), -8192.0f + Real(0, 40)});
                }
                break;
            case 5:  // eps 0
                // Replaces the eps drawn above. Only coinciding points are neighbours now, and
                // with just 100 possible places larger counts are bound to repeat some.
                set.eps = 0.0f;
                for (int i = 0; i < count; ++i) {
                    set.points.push_back({static_cast<float>(Uniform(0, 9)), static_cast<float>(Uniform(0, 9))});
                }
                break;
            case 6:  // minimum 1, uniform field
                // Each point counts itself, so a minimum of 1 leaves no noise at all.
                set.minPoints = 1;
                for (int i = 0; i < count; ++i) {
                    set.points.push_back({Real(-30, 30), Real(-30, 30)});
                }
                break;
            default:  // empty, or a handful
                for (int i = 0, few = Uniform(0, 3); i < few; ++i) {
                    set.points.push_back({Real(-1, 1), Real(-1, 1)});
                }
                break;
        }
        return set;
    }

private:
    // Both ends are included and lo must not exceed hi: Uniform(1, 6) gives 1 to 6. The standard
    // fixes the output of mt19937 but not that of its distributions, so the plain remainder keeps
    // the sets the same across libraries.
    int Uniform(int lo, int hi) { return lo + static_cast<int>(random_() % static_cast<std::uint32_t>(hi - lo + 1)); }
    // The shift leaves 24 bits, which a float holds exactly, and dividing by 2^24 scales them to a
    // fraction below 1. For the range -3 to 3, a shifted draw of 2^23 gives 0.
    float Real(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(random_() >> 8) / static_cast<float>(1u << 24);
    }
    // Uniform includes its upper end, hence the minus 1. The list must not be empty.
    float Pick(std::initializer_list<float> values) {
        return *(values.begin() + Uniform(0, static_cast<int>(values.size()) - 1));
    }

    // All draws come from this one stream, so an added or removed draw changes everything that
    // follows it for the same seed.
    std::mt19937 random_;
};

TEST(Dbscan, GridAgreesWithTheReferenceOnSeededSets) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // A new generator for each seed lets a failing set be rebuilt alone from the seed in the
        // trace. The seed also picks the shape, so 200 seeds give each of the 8 shapes 25 times.
        PointSets sets(seed);
        const auto set = sets.Make(static_cast<int>(seed));
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(set.points.size()) + " points, eps " +
                     std::to_string(set.eps) + ", minimum " + std::to_string(set.minPoints));
        const auto grid = Dbscan::Run(set.points, set.eps, set.minPoints);
        const auto reference = Dbscan::RunBruteForce(set.points, set.eps, set.minPoints);
        ASSERT_EQ(grid.labels, reference.labels);
        ASSERT_EQ(grid.clusters, reference.clusters);
    }
}

}  // namespace
}  // namespace sv
