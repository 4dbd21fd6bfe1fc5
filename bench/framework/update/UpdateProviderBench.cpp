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
struct Ticker : std::enable_shared_from_this<Ticker> {
    int ticks = 0;
    void Tick() { ++ticks; }
};

// 1,000 per-frame callbacks on one update provider, one list call (the updater's frame).
void BM_ThousandUpdateCallbacksOneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    auto context = MVCContext::Create<MVCContext>(GameObject::Create("LevelRoot"));
    auto provider = std::dynamic_pointer_cast<UpdateProvider>(context->updateProvider);
    std::vector<std::shared_ptr<Ticker>> tickers;
    for (int i = 0; i < 1000; ++i) {
        tickers.push_back(std::make_shared<Ticker>());
        provider->AddUpdate(UpdateAction::Of(tickers.back().get(), &Ticker::Tick));
    }
    UpdateProviderEventHandler& handler = *provider->eventHandler();
    for (auto _ : state) {
        handler.Update();
    }
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * 1000);
    provider.reset();
    context.reset();
    Engine::Reset();
}
BENCHMARK(BM_ThousandUpdateCallbacksOneFrame);

}  // namespace
}  // namespace sv
