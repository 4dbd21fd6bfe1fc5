#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/engine/RawTicker.h"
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

// Runs the timed loop and reports, beside the time per iteration, the cost in nanoseconds of
// one of its `items` under `counter`.
template <class F>
void TimePerItem(benchmark::State& state, int items, const char* counter, F&& iteration) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        iteration();
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(state.iterations() * items);
    state.counters[counter] = elapsed.count() / (static_cast<double>(state.iterations()) * items);
}

void BM_RawVirtualUpdates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<bench::RawTicker>> tickers;
    tickers.reserve(count);
    for (int i = 0; i < count; ++i) {
        tickers.push_back(bench::MakeRawTicker());
    }
    benchmark::DoNotOptimize(tickers.data());
    TimePerItem(state, count, "ns_per_call", [&] {
        for (const auto& t : tickers) {
            t->Update();
        }
        benchmark::ClobberMemory();
    });
}

// One frame over `count` live behaviours with a trivial per-frame callback; "ns_per_behaviour"
// is the cost per behaviour per frame. The frame's fixed steps are kept out by a frame shorter
// than one physics step.
void RunBehaviourFrames(benchmark::State& state, int count) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    for (int i = 0; i < count; ++i) {
        GameObject::Create("ticker")->AddComponent<Ticker>();
    }
    Engine::Step(0.001f);  // starts
    TimePerItem(state, count, "ns_per_behaviour", [] { Engine::Step(0.001f); });
    Engine::Reset();
}

void BM_BehaviourUpdates(benchmark::State& state) {
    RunBehaviourFrames(state, static_cast<int>(state.range(0)));
}

// The frame's own cost, with no behaviour to run.
void BM_EmptyFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Engine::Step(0.001f);
    for (auto _ : state) {
        Engine::Step(0.001f);
    }
    Engine::Reset();
}

void BM_TenThousandBehaviourUpdates(benchmark::State& state) {
    RunBehaviourFrames(state, 10000);
}

// Destroying behaviours made in the same frame, still waiting for their Start, one object
// each; "ns_per_behaviour" is the cost per behaviour.
void BM_DestroyUnstartedBehaviours(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(GameObject::Create("holder"));
    }
    std::vector<Ticker*> tickers(count);
    double destroyNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            tickers[i] = objects[i]->AddComponent<Ticker>();
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (Ticker* t : tickers) {
            Object::DestroyImmediate(t);
        }
        destroyNs +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count();
        state.PauseTiming();
        Engine::Step(0.001f);  // frees them
        state.ResumeTiming();
    }
    state.counters["ns_per_behaviour"] =
        destroyNs / (static_cast<double>(state.iterations()) * count);
    Engine::Reset();
}

BENCHMARK(BM_DestroyUnstartedBehaviours)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawVirtualUpdates)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BehaviourUpdates)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenThousandBehaviourUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
