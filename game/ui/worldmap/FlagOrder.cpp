/*
 * Fills a table from the back, holding what is still to be paid for a given visited set and last
 * flag, then reads the answer forwards out of that same table. No predecessors are stored, so the
 * walk finds each step again by exact equality. That works because both halves add the same
 * integer costs.
 */
#include "game/ui/worldmap/FlagOrder.h"

#include <limits>
#include <stdexcept>

namespace sv {

std::uint64_t FlagOrder::FindShortestPath(const std::vector<std::vector<std::uint64_t>>& costs,
                                          std::vector<std::uint16_t>& order) {
    order.clear();
    const int n = static_cast<int>(costs.size());
    if (n == 0) {
        return 0;
    }
    // The table takes 2ⁿ · n entries of 8 bytes, so 20 flags already need 160 MiB.
    if (n > kMaxFlags) {
        throw std::invalid_argument("FlagOrder: too many flags");
    }
    const std::uint32_t full = (std::uint32_t{1} << n) - 1;
    // rest[mask * n + last]: the cheapest cost of visiting every flag outside `mask` from
    // `last`, which is in `mask`.
    constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> rest(static_cast<std::size_t>(full + 1) * n, kNone);
    for (int last = 0; last < n; ++last) {
        rest[static_cast<std::size_t>(full) * n + last] = 0;
    }
    // Runs from full - 1 down to 1. Adding a flag to a set gives a larger number, so the entries
    // read here are already final.
    for (std::uint32_t mask = full; mask-- > 1;) {
        for (int last = 0; last < n; ++last) {
            if ((mask & (1u << last)) == 0) {
                continue;
            }
            std::uint64_t best = kNone;
            for (int next = 0; next < n; ++next) {
                if ((mask & (1u << next)) != 0) {
                    continue;
                }
                const std::uint64_t after =
                    rest[static_cast<std::size_t>(mask | (1u << next)) * n + next];
                const std::uint64_t total = costs[last][next] + after;
                if (total < best) {
                    best = total;
                }
            }
            rest[static_cast<std::size_t>(mask) * n + last] = best;
        }
    }
    // The smallest first flag, then the smallest next flag, that keep the optimum.
    std::uint64_t optimum = kNone;
    int first = 0;
    for (int start = 0; start < n; ++start) {
        const std::uint64_t total = rest[static_cast<std::size_t>(1u << start) * n + start];
        // The strict comparison keeps the lowest start on a tie. With cost 1 for 0-1 and 1-2 and 5
        // for 0-2, the chains 0,1,2 and 2,1,0 both cost 2, and flag 0 stays first.
        if (total < optimum) {
            optimum = total;
            first = start;
        }
    }
    std::uint32_t mask = 1u << first;
    int last = first;
    order.push_back(static_cast<std::uint16_t>(first));
    std::uint64_t left = optimum;
    while (mask != full) {
        for (int next = 0; next < n; ++next) {
            if ((mask & (1u << next)) != 0) {
                continue;
            }
            const std::uint32_t with = mask | (1u << next);
            const std::uint64_t after = rest[static_cast<std::size_t>(with) * n + next];
            // `left` is the optimum from `last` onwards, so some unvisited flag must match it, and
            // the first match is the smallest.
            if (costs[last][next] + after == left) {
                left = after;
                mask = with;
                last = next;
                order.push_back(static_cast<std::uint16_t>(next));
                break;
            }
        }
    }
    return optimum;
}

}  // namespace sv
