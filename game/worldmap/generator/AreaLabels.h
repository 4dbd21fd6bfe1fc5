#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/collections/InsertionOrderedSet.h"

namespace sv {

// Per-vertex label of the generator: -1 water, 0 or more an area number.
using AreaLabel = std::int16_t;
using VertexLabels = std::vector<AreaLabel>;
constexpr AreaLabel kWater = -1;

// Two labels that meet on one face; either may be water.
using AreaPair = std::pair<AreaLabel, AreaLabel>;

struct AreaPairHash {
    std::size_t operator()(const AreaPair& p) const noexcept {
        return std::hash<std::uint32_t>{}(
            (static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.first)) << 16) |
            static_cast<std::uint16_t>(p.second));
    }
};

// The pairs of labels that touch, in first-insertion order.
using AdjacencySet = InsertionOrderedSet<AreaPair, AreaPairHash>;

}  // namespace sv
