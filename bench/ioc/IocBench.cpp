/*
 * Measures two basic costs of the injection library: sending a signal to several listeners, and
 * building an object whose members are injected. The first benchmark keeps its listeners alive in
 * a vector while the signal calls them. The second splits its bindings between a shared binder and
 * a context above it, so that filling one object draws on both.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

namespace sv {
namespace {

struct UnitVo {
    int health = 0;
};

struct Listener : std::enable_shared_from_this<Listener> {
    int hits = 0;
    void OnDamaged(const std::shared_ptr<UnitVo>& unit, bool critical) {
        // With health 1 and critical true, each dispatch adds 2 to every listener's count.
        hits += unit->health + (critical ? 1 : 0);
    }
};

// Per listener: the dispatch time divided by the 8 listeners.
void BM_DispatchTwoValuesToEightListeners(benchmark::State& state) {
    constexpr int kListeners = 8;
    Signal<UnitVo, bool> signal;
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < kListeners; ++i) {
        listeners.push_back(std::make_shared<Listener>());
        signal.AddListener(listeners.back().get(), &Listener::OnDamaged);
    }
    const auto unit = std::make_shared<UnitVo>(UnitVo{1});
    for (auto _ : state) {
        signal.Dispatch(unit, true);
    }
    benchmark::DoNotOptimize(listeners.front()->hits);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_DispatchTwoValuesToEightListeners);

struct IModel {
    virtual ~IModel() = default;
};
struct Model : IModel {};
struct Signals {};
struct Config {};

struct Service : Injectable {
    Inject<IModel> model{this};
    Inject<Signals> signals{this};
    Inject<Config> config{this};
    // The name must match the one given with ToName where the int is bound.
    Inject<int> limit{this, "limit"};
    Inject<std::string> scene{this};
};

// Building a fresh object and filling its five members from a context over a shared binder.
void BM_CreateAndInjectFiveMembers(benchmark::State& state) {
    auto shared = std::make_shared<InjectionBinder>();
    auto context = std::make_shared<InjectionBinder>(shared);
    shared->Bind<IModel>().To<Model>().ToSingleton();
    shared->Bind<Signals>().ToSingleton();
    context->Bind<Config>().ToSingleton();
    context->Bind<int>().ToName("limit").ToValue(4);
    context->Bind<std::string>().ToValue("Lobby");
    // Bound without ToSingleton, unlike the model, signals and config, so that each GetInstance in
    // the loop builds a new Service.
    context->Bind<Service>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(context->GetInstance<Service>());
    }
    context->UnbindAll();
    shared->UnbindAll();
}
BENCHMARK(BM_CreateAndInjectFiveMembers);

}  // namespace
}  // namespace sv
