#include "platform/engine/physics/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
