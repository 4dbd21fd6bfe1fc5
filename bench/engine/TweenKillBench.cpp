#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// 10,000 live tweens on 2,500 targets; the tweens of 100 targets killed one target at a time
// (units dying in a busy battle), then made again and a frame run so the count stays.
void BM_KillTweensByTarget(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    constexpr int kAlive = 10000;
    constexpr int kPerTarget = 4;
    std::vector<float> values(kAlive / kPerTarget);
    auto tweenTarget = [&](std::size_t t) {
        for (int k = 0; k < kPerTarget; ++k) {
            Tweens::To<float>([&values, t] { return values[t]; },
                              [&values, t](const float& v) { values[t] = v; }, 1.0f, 5.0f)
                .SetTarget(&values[t]);
        }
    };
    for (std::size_t t = 0; t < values.size(); ++t) {
        tweenTarget(t);
    }
    Engine::Step(0.01f);
    constexpr std::size_t kBatch = 100;
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t t = first; t < first + kBatch; ++t) {
            benchmark::DoNotOptimize(Tweens::Kill(&values[t]));
        }
        state.PauseTiming();
        for (std::size_t t = first; t < first + kBatch; ++t) {
            tweenTarget(t);
        }
        Engine::Step(0.001f);
        first = (first + kBatch) % values.size();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    Engine::Reset();
}
BENCHMARK(BM_KillTweensByTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
