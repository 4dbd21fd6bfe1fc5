#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/context/MVCContext.h"
#include "framework/update/UpdateProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace sv {
namespace {

// One level-long command's tick, the common case on a busy battlefield.
struct Ticker {
    int ticks = 0;
    void Tick() { ++ticks; }
};

// 1,000 per-frame callbacks on one update provider, one list call (the updater's frame).
void BM_ThousandUpdateCallbacksOneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    auto context = MVCContext::Create<MVCContext>(GameObject::Create("LevelRoot"));
    auto provider = std::dynamic_pointer_cast<UpdateProvider>(context->updateProvider);
    std::vector<Ticker> tickers(1000);
    for (Ticker& ticker : tickers) {
        provider->AddUpdate(UpdateAction::Of(&ticker, &Ticker::Tick));
    }
    UpdateProviderEventHandler& handler = *provider->eventHandler();
    for (auto _ : state) {
        handler.Update();
    }
    benchmark::DoNotOptimize(tickers.front().ticks);
    state.SetItemsProcessed(state.iterations() * 1000);
    provider.reset();
    context.reset();
    Engine::Reset();
}
BENCHMARK(BM_ThousandUpdateCallbacksOneFrame);

}  // namespace
}  // namespace sv
