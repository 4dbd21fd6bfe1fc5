#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "bench/support/ShippedLevelBoot.h"
#include "game/core/app/RunningGame.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

using bench::kStep;

std::unique_ptr<Autopilot> CampaignPilot() {
    return std::make_unique<Autopilot>(LoadAutopilotScript(SV_CAMPAIGN_SCRIPT), nullptr);
}

std::size_t UnitsInPlay() {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    return units ? units->AllUnits().size() : 0;
}

// The frame of the campaign with the most units in play, found by playing the script once.
std::int64_t BusiestFrame() {
    static const std::int64_t frame = [] {
        auto pilot = CampaignPilot();
        std::size_t most = 0;
        std::int64_t at = 0;
        while (!pilot->finished()) {
            pilot->BeforeFrame();
            Engine::Step(kStep);
            if (const std::size_t units = UnitsInPlay(); units > most) {
                most = units;
                at = Time::frameCount();
            }
        }
        return at;
    }();
    return frame;
}

// The whole campaign script, every frame timed: per level the median and the worst frame, in
// microseconds (the scripts' own steps and the engine's step with every system in it).
void BM_CampaignFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!bench::BootShippedLevel(state)) {
            return;
        }
        auto pilot = CampaignPilot();
        std::map<int, std::vector<double>> frames;
        state.ResumeTiming();
        while (!pilot->finished()) {
            const auto start = std::chrono::steady_clock::now();
            pilot->BeforeFrame();
            Engine::Step(kStep);
            const double micros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            frames[InitializeLevelCommand::lastOutcome().levelIndex].push_back(micros);
        }
        state.PauseTiming();
        if (pilot->failure()) {
            state.SkipWithError(pilot->failure()->c_str());
        }
        for (auto& [level, times] : frames) {
            std::sort(times.begin(), times.end());
            const std::string name = "level" + std::to_string(level);
            state.counters[name + "_median_us"] = times[times.size() / 2];
            state.counters[name + "_worst_us"] = times.back();
        }
        bench::ShutDownShippedLevel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CampaignFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The campaign's busiest frame (the most units in play), replayed: the script is played up to
// it afresh, then that frame alone is timed; each iteration is one replay.
void BM_CampaignBusiestFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!bench::BootShippedLevel(state)) {
            return;
        }
        const std::int64_t busiest = BusiestFrame();
        bench::ShutDownShippedLevel();
        bench::BootShippedLevel(state);
        auto pilot = CampaignPilot();
        while (!pilot->finished() && Time::frameCount() + 1 < busiest) {
            pilot->BeforeFrame();
            Engine::Step(kStep);
        }
        state.counters["frame"] = static_cast<double>(busiest);
        state.counters["units"] = static_cast<double>(UnitsInPlay());
        state.ResumeTiming();
        pilot->BeforeFrame();
        Engine::Step(kStep);
        state.PauseTiming();
        bench::ShutDownShippedLevel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CampaignBusiestFrame)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
