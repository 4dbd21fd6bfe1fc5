// The analytics pipeline's costs: a LogEvent call is only a queue append; the event is built
// once per endpoint when the main-thread queue drains; saving writes the whole bounded log.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "kit/Vantrell.h"
#include "kit/analytics/Analytics.h"
#include "kit/analytics/EventLog.h"
#include "kit/core/KitServices.h"
#include "kit/core/MnThread.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

// Stands in for the real endpoints: the JSON is passed to the optimizer barrier and dropped, so
// the work of building it is kept but nothing is sent.
class DiscardingPlugin : public IAnalyticsPlugin {
public:
    void addSnowflakeEvent(const std::string& json) override { benchmark::DoNotOptimize(json); }
    void AddEvent(const std::string& json) override { benchmark::DoNotOptimize(json); }
    std::string getAdvertisingID() override { return {}; }
};

const std::filesystem::path& Scratch() {
    // Built once on the first call; the static keeps the returned reference valid for later
    // callers.
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "stormvale-kit-bench";
    return path;
}

// Brings the kit up from a clean state. The resets come first, then the paths, preferences, random
// source, settings and plugin are put in place, and only then are the modules registered and the
// start-up hooks run in order.
void StartKit() {
    Debug::SetLogEnabled(false);
    Engine::Reset();
    Vantrell::Reset();
    Application::SetTemporaryCachePath((Scratch() / "cache").string());
    Application::SetPersistentDataPath((Scratch() / "data").string());
    KitServices::SetPrefs(std::make_shared<MemoryPlayerPrefs>());
    // A fixed seed, so that runs start from the same random sequence.
    KitServices::SetRandom(std::make_shared<Pcg32Random>(1));
    VantrellSettings settings;
    settings.ABTestElements = {{"pricing", 0.5f, 2}, {"starter_pack", 0.5f, 1}};
    VantrellSettings::Override(settings);
    Analytics::SetPlugin(std::make_shared<DiscardingPlugin>());
    Vantrell::RegisterModules();
    VantrellApp::BeforeSceneLoad();
    VantrellApp::AfterSceneLoad();
    VantrellApp::BeforeStart();
    Engine::StepFrames(3);
}

AnalyticsParams TypicalParameters() {
    // Mixes value types (int, text, long long, float and bool) so that the cost covers more than
    // one kind of parameter.
    return {{"level_id", 1001},      {"progress_type", "upgrade"},
            {"progress_id", "tent"}, {"gold", 1234567LL},
            {"ratio", 0.25f},        {"won", true}};
}

void BM_LogEventCall(benchmark::State& state) {
    StartKit();
    const AnalyticsParams params = TypicalParameters();
    for (auto _ : state) {
        Analytics::LogEvent("progress", params);
        // Nothing drains the queue in this loop, so it is emptied at 4,096 entries to bound its
        // memory. Reset discards the calls without building their events, and the clock is stopped
        // so that this is not charged to LogEvent.
        if (MnThread::PendingCount() >= 4096) {
            state.PauseTiming();
            MnThread::Reset();
            state.ResumeTiming();
        }
    }
    MnThread::Reset();
}
BENCHMARK(BM_LogEventCall);

void BM_EventWrittenAtDrain(benchmark::State& state) {
    StartKit();
    const AnalyticsParams params = TypicalParameters();
    for (auto _ : state) {
        state.PauseTiming();
        // The 100 calls are queued with the clock stopped, leaving only the drain timed; the item
        // count below turns the result into a cost per event.
        for (int i = 0; i < 100; ++i) {
            Analytics::LogEvent("progress", params);
        }
        state.ResumeTiming();
        MnThread::Drain();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventWrittenAtDrain);

void BM_EventLogSaveFull(benchmark::State& state) {
    EventLog log;
    const std::string text(300, 'x');
    // Pushes as many entries as the log can hold, so each timed save writes a full one.
    for (std::size_t i = 0; i < EventLog::kCapacity; ++i) {
        log.Push(text);
    }
    const std::string path = (Scratch() / "bench_log").string();
    for (auto _ : state) {
        log.Save(path);
    }
    state.SetBytesProcessed(state.iterations() * EventLog::kCapacity * 304);
}
BENCHMARK(BM_EventLogSaveFull);

}  // namespace
}  // namespace sv
