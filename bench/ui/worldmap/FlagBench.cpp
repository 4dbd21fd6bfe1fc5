// One drawing of the lobby's flags with their lines on the largest shipped area (target: under
// 2 ms for 9 flags), and the visiting order of 12 flags (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "game/ui/worldmap/FlagOrder.h"
#include "game/ui/worldmap/FlagSpawner.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sv {
namespace {

// The area is an index into this planet's own areas, so the two are only meaningful as a pair and
// must be replaced together.
struct Largest {
    RuntimePlanetData planet;
    std::int32_t area = 0;
};

Largest LargestShippedArea() {
    Largest best;
    std::size_t faces = 0;
    for (int number = 1; number <= 3; ++number) {
        const auto record = SerializedWorldMap::LoadFromFile(
            std::string(STORMVALE_ASSETS_DIR) + "/Planets/Planet" + std::to_string(number) + ".bytes");
        RuntimePlanetData planet = SerializedWorldMap::ToRuntimeData(*record);
        for (std::size_t a = 0; a < planet.areas.size(); ++a) {
            // Strictly greater, so a tie keeps the earlier area and an area without faces is not
            // picked: face counts of 40, 70 and 70 select index 1.
            if (planet.areas[a].surfaceFaces.size() > faces) {
                faces = planet.areas[a].surfaceFaces.size();
                best.area = static_cast<std::int32_t>(a);
                // Copied rather than moved, because the loop goes on reading the areas of this
                // planet.
                best.planet = planet;
            }
        }
    }
    return best;
}

FlagSpawner& Spawner() {
    // Built on the first call and shared by later ones: the library may run a benchmark function
    // several times while it settles the iteration count, and the scene objects should not be made
    // again each time.
    static FlagSpawner* spawner = [] {
        FlagSpawner* s = GameObject::Create("Spawner")->AddComponent<FlagSpawner>();
        s->flagParent = GameObject::Create("FlagParent")->transform();
        s->flagPlayer = GameObject::Create("FlagPlayer");
        s->flagEnemy = GameObject::Create("FlagEnemy");
        GameObject* line = GameObject::Create("Line");
        line->AddComponent<LineRenderer>();
        s->completeProgressLinePrefab = line;
        s->incompleteProgressLinePrefab = line;
        s->impactIterations = 3;
        s->clampIterationMagnitude = 0.05f;
        return s;
    }();
    return *spawner;
}

// A first drawing: placement, nine searches over the surface, the order and the lines.
void BM_NineFlagsWithLinesOnTheLargestArea(benchmark::State& state) {
    // Static for the same reason: the planet files are read and converted once, before the timed
    // loop.
    static const Largest largest = LargestShippedArea();
    FlagSpawner& spawner = Spawner();
    std::int32_t seed = 1;
    for (auto _ : state) {
        spawner.ForgetDrawings();
        // The seed restarts at 1 in each run and goes up by one per drawing, so the time averages
        // over a repeatable series of seeds.
        benchmark::DoNotOptimize(
            spawner.DrawFlags(largest.planet, largest.area, seed++, 9, 3, 0.5f, true));
        // The engine step clears up between drawings, so its cost is kept out of the measured
        // time.
        state.PauseTiming();
        Engine::Step(1.0f / 60.0f);  // the replaced flags go
        state.ResumeTiming();
    }
    state.counters["faces"] =
        static_cast<double>(largest.planet.areas[static_cast<std::size_t>(largest.area)].surfaceFaces.size());
}
BENCHMARK(BM_NineFlagsWithLinesOnTheLargestArea)->Unit(benchmark::kMillisecond);

void BM_OrderOfTwelveFlags(benchmark::State& state) {
    // A fixed seed gives each run the same cost table, which keeps timings comparable.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> cost(5, 60);
    std::vector<std::vector<std::uint64_t>> costs(12, std::vector<std::uint64_t>(12, 0));
    for (auto& row : costs) {
        // Each cell is drawn separately from 5 to 60 inclusive, so the cost from a to b can differ
        // from b to a, and the diagonal is filled too.
        for (auto& c : row) {
            c = static_cast<std::uint64_t>(cost(random));
        }
    }
    std::vector<std::uint16_t> order;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FlagOrder::FindShortestPath(costs, order));
    }
}
BENCHMARK(BM_OrderOfTwelveFlags)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
