#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

Task<> EveryFrame(int& ticks) {
    for (;;) {
        co_await Async::NextFrame();
        ++ticks;
    }
}

// Task coroutines that each wait one frame and go round again: one frame per iteration.
void BM_FrameWaitingTasks(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    int ticks = 0;
    std::vector<Task<>> tasks;
    for (int i = 0; i < count; ++i) {
        tasks.push_back(EveryFrame(ticks));
    }
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(ticks);
    Engine::Reset();
}
BENCHMARK(BM_FrameWaitingTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
