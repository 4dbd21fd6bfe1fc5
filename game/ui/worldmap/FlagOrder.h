#pragma once

#include <cstdint>
#include <vector>

namespace sv {

// The order in which to visit every flag of an area: the cheapest chain through all of them,
// and of the cheapest the lexicographically smallest by flag number. Exact in n² 2ⁿ steps by
// a dynamic program over (visited set, last flag); the lobby draws up to a dozen flags.
class FlagOrder {
public:
    // A pair the surface cannot join. One such step costs more than any chain of real steps,
    // so an order avoids as many of them as it can.
    static constexpr std::uint64_t kUnreachable = std::uint64_t{1} << 40;
    static constexpr int kMaxFlags = 20;

    // `costs[i][j]`: the cost of stepping from flag i to flag j (the diagonal is not read).
    // Gives the order's total cost and fills `order` with every flag once. One flag is an
    // order of itself at cost 0; no flags give an empty order.
    static std::uint64_t FindShortestPath(const std::vector<std::vector<std::uint64_t>>& costs,
                                          std::vector<std::uint16_t>& order);
};

}  // namespace sv
