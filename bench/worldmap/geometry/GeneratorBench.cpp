/*
 * Times the area steps of the generator on a new planet in each iteration. The sphere, settings
 * and random source are built while the timer is paused, so the timed part is the cut-out, split,
 * rounding and a final face count. That count feeds the counter and the item rate.
 */
#include <benchmark/benchmark.h>

#include "game/worldmap/generator/SphericalWorldMapGenerator.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/engine/Debug.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

SphericalWorldMapConfig BenchSettings() {
    SphericalWorldMapConfig config;
    config.NoiseSeed = 17.0f;
    config.Cutout.PerlinOffset = 0.1f;
    config.Cutout.PerlinFrequencies = {{1.5f, 1.0f}, {4.0f, 0.3f}};
    config.AreaSplitting.numberOfRandomAreas = 8;
    config.AreaSplitting.SortAreas = true;
    // Matches numberOfRandomAreas above, one entry for each of the 8 areas.
    config.AreaSplitting.CustomAreas.resize(8);
    return config;
}

// Land cut-out, centres, split, sorting and coastline rounding of one planet.
void BM_CutoutSplitAndRound(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::size_t faces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MultimeshIcoSphere sphere;
        sphere.iterations = static_cast<int>(state.range(0));
        sphere.GenerateData();
        SphericalWorldMapConfig config = BenchSettings();
        // The same seed each time, so that iterations repeat the same work and can be averaged.
        Pcg32Random random{1};
        SphericalWorldMapGenerator generator{sphere, config, random};
        SwmDebug::ClearAll();
        state.ResumeTiming();

        generator.CutoutAndSplitAreas();
        generator.RoundCorners();
        // Reset so that the counter holds one planet's faces and not a running sum.
        faces = 0;
        for (const auto& area : sphere.SubMeshes())
            faces += area->Faces.size();
    }
    state.counters["faces"] = static_cast<double>(faces);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(faces));
    SwmDebug::ClearAll();
}
BENCHMARK(BM_CutoutSplitAndRound)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
