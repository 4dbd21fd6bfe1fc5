#include <benchmark/benchmark.h>

#include "game/worldmap/geometry/MultimeshIcoSphere.h"
#include "game/worldmap/geometry/SwmDebug.h"

namespace sv {
namespace {

// Building the starting sphere; the cost should grow with the face count (x4 per iteration).
void BM_GenerateData(benchmark::State& state) {
    MultimeshIcoSphere sphere;
    sphere.iterations = static_cast<int>(state.range(0));
    for (auto _ : state) {
        sphere.GenerateData();
        benchmark::DoNotOptimize(sphere.vertices.data());
    }
    const auto faces = sphere.subMeshes.front().second->Faces.size();
    state.counters["faces"] = static_cast<double>(faces);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(faces));
}
BENCHMARK(BM_GenerateData)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// The edge map and loop search of one area, as the generator steps run them.
void BM_FindOuterBorderLoops(benchmark::State& state) {
    MultimeshIcoSphere sphere;
    sphere.iterations = static_cast<int>(state.range(0));
    sphere.GenerateData();
    Submesh cap;
    for (const Face& f : sphere.subMeshes.front().second->Faces)
        if (sphere.vertices[f.X].y > 0.0f)
            cap.Faces.push_back(f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap.FindOuterBorderLoops(sphere.vertices).size());
        SwmDebug::ClearAll();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cap.Faces.size()));
}
BENCHMARK(BM_FindOuterBorderLoops)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
