/*
 * Compares FlagOrder::FindShortestPath with a brute-force search over small cost tables, then pins
 * down hand-made cases. A cost table holds the price of going from row to column, and an order's
 * cost is the sum over its consecutive pairs. Both the cost and the order itself must agree, so
 * the way ties are broken is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "game/ui/worldmap/FlagOrder.h"

namespace sv {
namespace {

using Costs = std::vector<std::vector<std::uint64_t>>;

// Every order in lexicographic order; the first strictly cheapest wins.
std::uint64_t Exhaustive(const Costs& costs, std::vector<std::uint16_t>& best) {
    std::vector<std::uint16_t> order(costs.size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    std::uint64_t lowest = std::numeric_limits<std::uint64_t>::max();
    do {
        std::uint64_t total = 0;
        for (std::size_t k = 0; k + 1 < order.size(); ++k) {
            total += costs[order[k]][order[k + 1]];
        }
        // A strict comparison keeps the earliest of equally cheap orders, and the program has to
        // settle ties the same way.
        if (total < lowest) {
            lowest = total;
            best = order;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return lowest;
}

TEST(FlagOrderTest, TheProgramEqualsTheExhaustiveSearchOnRandomTablesWithTies) {
    // A fixed seed repeats the same tables on each run, so a failing table number can be looked up
    // again.
    std::mt19937 random(7);
    for (int table = 0; table < 300; ++table) {
        // Sizes run from 2 to 7, which keeps the search to at most 7! = 5040 orders.
        const int n = 2 + table % 6;
        // Few distinct costs make ties common; some pairs cannot be joined at all.
        std::uniform_int_distribution<int> cost(2, 5);
        std::uniform_int_distribution<int> gap(0, 9);
        Costs costs(n, std::vector<std::uint64_t>(n, 0));
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i != j) {
                    // Each direction is drawn separately, so the cost from i to j may differ from
                    // j to i.
                    costs[i][j] = gap(random) == 0 ? FlagOrder::kUnreachable : cost(random);
                }
            }
        }
        std::vector<std::uint16_t> expected;
        const std::uint64_t lowest = Exhaustive(costs, expected);
        std::vector<std::uint16_t> order;
        EXPECT_EQ(FlagOrder::FindShortestPath(costs, order), lowest) << "table " << table;
        EXPECT_EQ(order, expected) << "table " << table;
    }
}

TEST(FlagOrderTest, OneFlagIsItsOwnOrderAndThreeOnALineGoEndToEnd) {
    std::vector<std::uint16_t> order;
    EXPECT_EQ(FlagOrder::FindShortestPath({{0}}, order), 0u);
    EXPECT_EQ(order, (std::vector<std::uint16_t>{0}));
    // The vector still holds the 0 from the call before, so an empty table must clear it.
    EXPECT_EQ(FlagOrder::FindShortestPath({}, order), 0u);
    EXPECT_TRUE(order.empty());

    // Flag 1 lies between 0 and 2, which are farthest apart.
    const Costs line{{0, 3, 5}, {3, 0, 3}, {5, 3, 0}};
    // 0, 1, 2 costs 3 + 3 = 6, while 0, 2, 1 costs 5 + 3 = 8. The reverse 2, 1, 0 also costs 6 but
    // comes later.
    EXPECT_EQ(FlagOrder::FindShortestPath(line, order), 6u);
    EXPECT_EQ(order, (std::vector<std::uint16_t>{0, 1, 2}));
    // Flag 0 in the middle: 1, 0, 2 comes before 2, 0, 1.
    const Costs middle{{0, 3, 3}, {3, 0, 5}, {3, 5, 0}};
    FlagOrder::FindShortestPath(middle, order);
    EXPECT_EQ(order, (std::vector<std::uint16_t>{1, 0, 2}));
}

TEST(FlagOrderTest, AnOrderAvoidsAPairTheSurfaceCannotJoin) {
    const std::uint64_t x = FlagOrder::kUnreachable;
    // Only 0, 1, 2 and its reverse avoid the pair 0 and 2; both cost 2 + 9 = 11.
    const Costs costs{{0, 2, x}, {2, 0, 9}, {x, 9, 0}};
    std::vector<std::uint16_t> order;
    EXPECT_EQ(FlagOrder::FindShortestPath(costs, order), 11u);
    EXPECT_EQ(order, (std::vector<std::uint16_t>{0, 1, 2}));
}

}  // namespace
}  // namespace sv
