#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace sv {

// Density-based clustering of points on a plane.
// Two points are neighbours when their squared distance is at most eps²; a point is its own
// neighbour and counts toward `minPoints`. Points are visited in index order, clusters are
// numbered in the order they are found, and a border point (reached but not dense itself)
// belongs to the first cluster that reaches it. The result is a pure function of the input,
// so the grid search and the all-pairs reference give the same labels.
class Dbscan {
public:
    static constexpr std::int32_t kNoise = -1;

    struct Result {
        // Per input point: its cluster's number, or kNoise.
        std::vector<std::int32_t> labels;
        // Per cluster, in the order found: its points' indices, ascending.
        std::vector<std::vector<std::int32_t>> clusters;
    };

    // Neighbours through a uniform grid of cells eps wide: only the 3 × 3 cells around a
    // point are searched.
    static Result Run(std::span<const Vector2> points, float eps, std::int32_t minPoints);

    // Neighbours by comparing every pair: the reference the grid is checked against.
    static Result RunBruteForce(std::span<const Vector2> points, float eps, std::int32_t minPoints);
};

}  // namespace sv
