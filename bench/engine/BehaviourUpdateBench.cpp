#include <benchmark/benchmark.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace sv {
namespace {

class Ticker : public Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame over 10,000 live behaviours with a trivial per-frame callback. The frame's
// fixed steps are kept out by a frame shorter than one physics step.
void BM_TenThousandBehaviourUpdates(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) {
        GameObject::Create("ticker")->AddComponent<Ticker>();
    }
    Engine::Step(0.001f);  // starts
    for (auto _ : state) {
        Engine::Step(0.001f);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_callback"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_TenThousandBehaviourUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
