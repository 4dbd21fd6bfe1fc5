/*
 * Times the clustering of 2D points by Dbscan::Run and by Dbscan::RunBruteForce on generated
 * armies of 300, 1000 and 5000 points. The generator has a constant seed, so for a given size both
 * benchmarks work on the same points and their times can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/spatial/Dbscan.h"

namespace sv {
namespace {

// Battlefield density: squads of 5 to 15 soldiers standing about a metre apart, scattered
// over a field that grows with the army so each unit has a dozen neighbours within eps.
constexpr float kEps = 4.0f;
constexpr int kMinPoints = 2;

std::vector<Vector2> Battlefield(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Sixteen square units of ground per soldier keep the density the same at every size: 300
    // points get a side of about 69, 5000 points one of about 283.
    const float side = std::sqrt(static_cast<float>(count) * 16.0f);
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(points.size()) < count) {
        const Vector2 centre{unit(random) * side, unit(random) * side};
        const int squad = 5 + static_cast<int>(unit(random) * 10.0f);
        // The second condition cuts the last squad short, so exactly `count` points come out. Each
        // soldier stands at most 2 from the squad's centre on either axis.
        for (int i = 0; i < squad && static_cast<int>(points.size()) < count; ++i) {
            points.push_back(centre + Vector2{(unit(random) - 0.5f) * 4.0f, (unit(random) - 0.5f) * 4.0f});
        }
    }
    return points;
}

void BM_DbscanGrid(benchmark::State& state) {
    const auto points = Battlefield(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Dbscan::Run(points, kEps, kMinPoints));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DbscanGrid)->Arg(300)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_DbscanBruteForce(benchmark::State& state) {
    const auto points = Battlefield(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Dbscan::RunBruteForce(points, kEps, kMinPoints));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DbscanBruteForce)->Arg(300)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
