#include <benchmark/benchmark.h>

#include "platform/engine/EngineEvent.h"

namespace sv {
namespace {

// One raise of an event with `n` listeners, as a widget's click or a scene load raises it.
void BM_EngineEventRaise(benchmark::State& state) {
    EngineEvent<int> event("bench");
    int sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        event.Add([&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineEventRaise)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
}  // namespace sv
