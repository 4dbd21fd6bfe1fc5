// The whole planet generation at the shipped settings (Planet2: 10 areas) and at one
// icosphere iteration more, step by step, so the growth of each step shows.
#include <benchmark/benchmark.h>

#include <string>

#include "game/worldmap/generator/PlanetGenerationPipeline.h"
#include "game/worldmap/generator/PlanetSettingsFile.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/engine/Debug.h"
#include "platform/store/Pcg32Random.h"
#include "stormvale/SourceDir.h"

namespace sv {
namespace {

PlanetSettingsFile ShippedSettings() {
    return PlanetSettingsFile::Load(std::string(STORMVALE_SOURCE_DIR) +
                                    "/assets/PlanetSettings/Planet2.json");
}

const int kShippedIterations = ShippedSettings().iterations;

// Times one step (by index) of a fresh generation; the steps before it run untimed.
void BM_PipelineStep(benchmark::State& state) {
    const int iterations = static_cast<int>(state.range(0));
    const auto stepIndex = static_cast<std::size_t>(state.range(1));
    Debug::SetConsoleEnabled(false);
    std::string name;
    for (auto _ : state) {
        state.PauseTiming();
        SwmDebug::ClearAll();
        SphericalWorldMapConfig config = ShippedSettings().config;
        Pcg32Random random;
        PlanetGenerationPipeline pipeline(config, random, iterations);
        const auto steps = pipeline.Steps();
        for (std::size_t i = 0; i < stepIndex; ++i) {
            steps[i].run();
        }
        name = stepIndex < steps.size() ? steps[stepIndex].name : "FileAndReadBack";
        state.ResumeTiming();
        if (stepIndex < steps.size()) {
            steps[stepIndex].run();
        } else {
            // The pre-save check's work, without stopping at a refusal.
            benchmark::DoNotOptimize(
                SerializedWorldMap::ToRuntimeData(SerializedWorldMap::FromSphere(
                    pipeline.Sphere(), config.AreaSplitting.CustomAreas)));
        }
        state.PauseTiming();
        state.counters["vertices"] = static_cast<double>(pipeline.Sphere().vertices.size());
        state.ResumeTiming();
    }
    state.SetLabel(name + ", " + std::to_string(iterations) + " iterations");
}
// Steps 0-4 are GenerateData ... ExtrudeEdges; 5 is writing the record and converting it back.
BENCHMARK(BM_PipelineStep)
    ->ArgsProduct({{kShippedIterations, kShippedIterations + 1}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WholePipeline(benchmark::State& state) {
    const int iterations = static_cast<int>(state.range(0));
    Debug::SetConsoleEnabled(false);
    for (auto _ : state) {
        SwmDebug::ClearAll();
        SphericalWorldMapConfig config = ShippedSettings().config;
        Pcg32Random random;
        PlanetGenerationPipeline pipeline(config, random, iterations);
        pipeline.Generate();
        benchmark::DoNotOptimize(
            SerializedWorldMap::FromSphere(pipeline.Sphere(), config.AreaSplitting.CustomAreas));
    }
}
BENCHMARK(BM_WholePipeline)
    ->Arg(kShippedIterations)
    ->Arg(kShippedIterations + 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace sv
