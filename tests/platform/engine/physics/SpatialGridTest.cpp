#include "platform/engine/physics/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "platform/engine/physics/LayerMask.h"

namespace sv {
namespace {

std::vector<int> Found(SpatialGrid& grid, const Bounds& b) {
    std::vector<int> ids;
    grid.Query(b, [&](int id) { ids.push_back(id); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(SpatialGrid, FindsEachItemOnceAndFollowsMoves) {
    SpatialGrid grid(4.0f, 64);  // few buckets, so distant cells share them
    grid.Insert(0, Bounds({0, 0, 0}, {1, 1, 1}));
    grid.Insert(1, Bounds({10, 0, 10}, {9, 1, 9}));      // spans many cells
    grid.Insert(2, Bounds({0, 0, 0}, {2000, 1, 2000}));  // the ground: kept apart
    grid.Insert(3, Bounds({-300, 0, 515}, {1, 1, 1}));
    grid.Insert(6, Bounds({100, 0, 40}, {200, 1, 1}));  // a long wall: in the coarse cells

    EXPECT_EQ(Found(grid, Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f})), (std::vector<int>{0, 2}));
    EXPECT_EQ(Found(grid, Bounds({12, 0, 12}, {1, 1, 1})), (std::vector<int>{1, 2}));
    EXPECT_EQ(Found(grid, Bounds({5, 0, 5}, {40, 4, 40})), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Found(grid, Bounds({190, 0, 40}, {1, 1, 1})), (std::vector<int>{2, 6}));
    EXPECT_EQ(Found(grid, Bounds({190, 0, 43}, {1, 1, 1})), (std::vector<int>{2}));
    EXPECT_EQ(Found(grid, Bounds({-300, 0, 40}, {1, 1, 1})), (std::vector<int>{2}));
    grid.Update(6, Bounds({100, 0, 40}, {2, 1, 1}));  // shortened: down to the fine cells
    EXPECT_EQ(Found(grid, Bounds({190, 0, 40}, {1, 1, 1})), (std::vector<int>{2}));
    EXPECT_EQ(Found(grid, Bounds({100, 0, 40}, {1, 1, 1})), (std::vector<int>{2, 6}));
    grid.Remove(6);

    grid.Update(0, Bounds({-300, 0, 516}, {1, 1, 1}));
    EXPECT_EQ(Found(grid, Bounds({-300, 0, 515.5f}, {1, 1, 1})), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Found(grid, Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f})), (std::vector<int>{2}));

    grid.Remove(2);
    grid.Remove(2);
    EXPECT_FALSE(grid.Contains(2));
    EXPECT_EQ(Found(grid, Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f})), (std::vector<int>{}));
    EXPECT_EQ(Found(grid, Bounds({0, 50, 0}, {1, 1, 1})), (std::vector<int>{}))
        << "heights still count";

    // Broken numbers neither crash nor match.
    const float nan = std::nanf("");
    grid.Insert(4, Bounds({nan, 0, nan}, {1, 1, 1}));
    grid.Insert(5, Bounds({0, 0, 0}, {1e30f, 1, 1e30f}));
    EXPECT_EQ(Found(grid, Bounds({nan, nan, nan}, {1, 1, 1})), (std::vector<int>{}));
    EXPECT_EQ(Found(grid, Bounds({-300, 0, 515.5f}, {1, 1, 1})), (std::vector<int>{0, 3, 5}));
}

// A query looks only as far past each cell as the widest item of its level reaches, so an
// item that grows where it stands must be found at its new edge, in the next cell.
TEST(SpatialGrid, AnItemThatGrowsInPlaceIsFoundAtItsNewEdge) {
    SpatialGrid grid(4.0f, 64);
    grid.Insert(0, Bounds({1, 0, 1}, {0.2f, 1, 0.2f}));
    for (int id = 1; id < 40; ++id) {  // enough to have the cells laid out, not just listed
        grid.Insert(id, Bounds({30.0f + static_cast<float>(id), 0, 30}, {0.2f, 1, 0.2f}));
    }
    const Bounds nextCell({-0.5f, 0, 1}, {0.1f, 0.1f, 0.1f});
    EXPECT_EQ(Found(grid, nextCell), (std::vector<int>{}));
    grid.Update(0, Bounds({1, 0, 1}, {3.8f, 1, 3.8f}));  // still on the finest cells
    EXPECT_EQ(Found(grid, nextCell), (std::vector<int>{0}));
    SpatialGrid::Reached near;
    grid.QuerySphere({-0.5f, 0, 1}, 0.1f, {}, near);
    EXPECT_EQ(near.inside().size() + near.edge().size(), 1u);
}

// Items of every size, from a soldier to a cliff, moved and removed at random: each query
// finds what a walk over every box finds, once each. On a small table far cells share
// buckets; on a large one a long move lays the cells out again rather than carrying the entry.
class SpatialGridAgainstAWalk : public testing::TestWithParam<int> {};

TEST_P(SpatialGridAgainstAWalk, QueriesAgreeWithAWalkOverEveryItem) {
    SpatialGrid grid(4.0f, GetParam());
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-150.0f, 150.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto size = [&] {  // mostly small, some a few cells wide, a few huge
        const float u = unit(random);
        const float w = u < 0.7f ? 0.2f + 4.0f * unit(random)
                        : u < 0.95f ? 4.0f + 40.0f * unit(random)
                                    : 50.0f + 500.0f * unit(random);
        return Vector3{w, 0.5f + 3.0f * unit(random), w * (0.2f + unit(random))};
    };
    std::vector<Bounds> items(300);
    std::vector<bool> present(items.size(), true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = Bounds({across(random), unit(random) * 4.0f, across(random)}, size());
        grid.Insert(static_cast<int>(i), items[i]);
    }
    auto sqrDistance = [](const Bounds& b, const Vector3& p) { return b.SqrDistance(p); };
    for (int round = 0; round < 200; ++round) {
        for (int m = 0; m < 20; ++m) {  // moves, most of them short, then one comes or goes
            const auto i = static_cast<std::size_t>(random() % items.size());
            if (m == 19) {
                present[i] = !present[i];
                if (present[i]) {
                    grid.Insert(static_cast<int>(i), items[i]);
                } else {
                    grid.Remove(static_cast<int>(i));
                }
                continue;
            }
            const Vector3 step = m % 5 == 0 ? Vector3{across(random), 0, across(random)}
                                            : Vector3{unit(random) - 0.5f, 0, unit(random) - 0.5f};
            const Bounds before = items[i];
            items[i].center += step;
            if (m % 7 == 0) {
                items[i].extents = size() * 0.5f;
            }
            if (present[i]) {
                grid.Update(static_cast<int>(i), items[i]);
                // Found at once where it went, and where it was only if it still reaches there.
                const Bounds there(items[i].center, Vector3::one() * 0.1f);
                const Bounds was(before.center, Vector3::one() * 0.1f);
                auto finds = [&](const Bounds& spot) {
                    bool found = false;
                    grid.Query(spot, [&](int id) { found = found || id == static_cast<int>(i); });
                    return found;
                };
                ASSERT_TRUE(finds(there)) << "item " << i << " after move " << m;
                ASSERT_EQ(finds(was), items[i].Intersects(was)) << "item " << i << " left behind";
            }
        }
        const Vector3 at{across(random), unit(random) * 4.0f, across(random)};
        const float radius = round % 10 == 0 ? 200.0f : 0.3f + 20.0f * unit(random);

        std::multiset<int> found;
        grid.Query(Bounds(at, Vector3::one() * radius), [&](int id) { found.insert(id); });
        std::multiset<int> expected;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (present[i] && items[i].Intersects(Bounds(at, Vector3::one() * radius))) {
                expected.insert(static_cast<int>(i));
            }
        }
        ASSERT_EQ(found, expected) << "box query, round " << round;
        found.clear();
        SpatialGrid::Gathered gathered;
        grid.Gather(Bounds(at, Vector3::one() * radius), gathered);
        for (const SpatialGrid::Found& f : gathered.found()) {
            found.insert(f.id);
        }
        ASSERT_EQ(found, expected) << "gathered box query, round " << round;

        // The sphere may take in what lies a hair beyond it, for the exact test to settle.
        found.clear();
        SpatialGrid::Reached near;
        grid.QuerySphere(at, radius, {}, near);
        const float slack = radius * 1.001f + 0.001f;
        for (const int id : near.inside()) {
            found.insert(id);
            const Vector3 far = Vector3::Max(items[id].max() - at, at - items[id].min());
            EXPECT_LE(far.sqrMagnitude(), radius * radius) << id << " is not wholly inside";
        }
        for (const int id : near.edge()) {
            found.insert(id);
            EXPECT_LE(sqrDistance(items[id], at), slack * slack) << id;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto count = found.count(static_cast<int>(i));
            EXPECT_LE(count, 1u);
            if (present[i] && sqrDistance(items[i], at) <= radius * radius) {
                EXPECT_EQ(count, 1u) << "sphere query, round " << round << ", item " << i;
            }
        }

        // A sweep finds every item its path comes within the radius of, and nothing outside
        // the box around the path.
        const Vector3 to = at + Vector3{across(random), 0, across(random)} * 0.2f;
        const float r = radius * 0.1f;
        Bounds path;
        path.SetMinMax(Vector3::Min(at, to) - Vector3::one() * r,
                       Vector3::Max(at, to) + Vector3::one() * r);
        found.clear();
        SpatialGrid::Gathered swept;
        const float length = (to - at).magnitude();
        grid.QuerySweep(at, length > 0.0f ? (to - at) / length : Vector3::zero(), length, r, {},
                        swept);
        for (const SpatialGrid::Found& f : swept.found()) {
            found.insert(f.id);
            // No point of the path within the radius of the bounds comes before `at`.
            for (int s = 0; s < 64 && f.at > 0.0f; ++s) {
                const float t = f.at * static_cast<float>(s) / 64.0f;
                EXPECT_GT(sqrDistance(items[f.id], at + (to - at) * (t / std::max(length, 1e-6f))),
                          r * r * 0.999f - 1e-6f)
                    << f.id;
            }
        }
        for (const int id : found) {
            EXPECT_EQ(found.count(id), 1u) << id;
            EXPECT_TRUE(items[id].Intersects(path)) << id;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            bool near = false;
            for (int s = 0; s <= 64 && !near; ++s) {
                near = sqrDistance(items[i], Vector3::Lerp(at, to, s / 64.0f)) < r * r;
            }
            EXPECT_TRUE(!present[i] || !near || found.count(static_cast<int>(i)) == 1)
                << "sweep misses " << i << " in round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SpatialGridAgainstAWalk, testing::Values(256, 4096));

std::vector<int> Ids(const SpatialGrid::Reached& reached) {
    std::vector<int> ids(reached.inside().begin(), reached.inside().end());
    ids.insert(ids.end(), reached.edge().begin(), reached.edge().end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int> Ids(const SpatialGrid::Gathered& gathered) {
    std::vector<int> ids;
    for (const SpatialGrid::Found& f : gathered.found()) {
        ids.push_back(f.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Filtered queries read each item's layer and trigger flag from its tag, as last updated.
TEST(SpatialGrid, FilteredQueriesTakeTheLayersAndTriggersAsked) {
    SpatialGrid grid(4.0f, 64);
    const Bounds here({0, 0, 0}, {1, 1, 1});
    grid.Insert(0, here, {1u << 0, false});
    grid.Insert(1, here, {1u << 3, false});
    grid.Insert(2, here, {1u << 3, true});
    grid.Insert(3, here, {0u, false});  // a layer out of range: no mask takes it
    grid.Insert(4, Bounds({0, 0, 0}, {500, 1, 500}), {1u << 0, false});  // everywhere

    struct Case {
        SpatialGrid::Filter filter;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{~0u, true}, {0, 1, 2, 4}},
        {{~0u, false}, {0, 1, 4}},
        {{1u << 3, true}, {1, 2}},
        {{1u << 3, false}, {1}},
        {{0u, true}, {}},
    };
    SpatialGrid::Reached near;
    SpatialGrid::Gathered swept;
    for (const Case& c : cases) {
        grid.QuerySphere({0, 0, 0}, 2.0f, c.filter, near);
        EXPECT_EQ(Ids(near), c.expected);
        grid.QuerySweep({-10, 0, 0}, {1, 0, 0}, 20.0f, 0.5f, c.filter, swept);
        EXPECT_EQ(Ids(swept), c.expected);
    }
    grid.Update(2, here, {1u << 5, false});  // changed layer, no longer a trigger
    grid.QuerySphere({0, 0, 0}, 2.0f, {1u << 5, false}, near);
    EXPECT_EQ(Ids(near), (std::vector<int>{2}));
    grid.QuerySweep({-10, 0, 0}, {1, 0, 0}, 5.0f, 0.5f, {}, swept);
    EXPECT_EQ(Ids(swept), (std::vector<int>{4})) << "out of reach";
    grid.QuerySweep({-10, 3, 0}, {1, 0, 0}, 20.0f, 0.5f, {}, swept);
    EXPECT_EQ(Ids(swept), (std::vector<int>{})) << "passes above";
}

// A sweep along an axis, or a hair off one, walks the cells of a single column: it finds the
// whole row on its path, and the small and wide items beside it stay out.
TEST(SpatialGrid, SweepsAlongOrNearlyAlongAnAxisFindTheRowOnTheirPath) {
    SpatialGrid grid(4.0f, 4096);  // room for the whole sweep without wrapping
    std::vector<int> row;
    for (int i = 0; i < 30; ++i) {
        grid.Insert(i, Bounds({10.3f, 0, static_cast<float>(i) * 3.0f - 44.0f}, {0.5f, 1, 0.5f}));
        row.push_back(i);
    }
    grid.Insert(30, Bounds({13.5f, 0, 0}, {7.0f, 1, 7.0f}));  // wide, a level up, on the path
    row.push_back(30);
    for (int i = 0; i < 10; ++i) {
        grid.Insert(31 + i, Bounds({12.0f, 0, static_cast<float>(i) * 3.0f}, {0.5f, 1, 0.5f}));
    }
    grid.Insert(41, Bounds({5.0f, 0, 20.0f}, {7.0f, 1, 3.0f}));  // wide, beside the path
    const Vector3 directions[] = {
        {0, 0, 1}, {1e-7f, 0, 1}, {-1e-10f, 0, 1}, {3e-6f, 0, -1}, {0, 0, -1},
    };
    SpatialGrid::Gathered swept;
    for (const Vector3& d : directions) {
        const Vector3 from{10.3f, 0, d.z > 0 ? -50.0f : 50.0f};
        grid.QuerySweep(from, d.normalized(), 100.0f, 0.2f, {}, swept);
        EXPECT_EQ(Ids(swept), row) << d.x << " " << d.z;
    }
}

TEST(LayerMask, NamesNumbersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    const int border = LayerMask::NameToLayer("BorderCollider");
    const int enemy = LayerMask::NameToLayer("Enemy");
    ASSERT_GT(border, 0);
    ASSERT_GT(enemy, 0);
    EXPECT_EQ(LayerMask::LayerToName(enemy), "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "BorderCollider", "Unknown"}),
              (1 << enemy) | (1 << border));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::Everything, 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, 2));
}

}  // namespace
}  // namespace sv
