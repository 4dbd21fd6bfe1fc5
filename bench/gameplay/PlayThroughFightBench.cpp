#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/autopilot/Autopilot.h"
#include "game/core/app/RunningGame.h"
#include "app/autopilot/SignalTally.h"
#include "bench/support/ShippedLevelBoot.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

using bench::kStep;

// The frames of the first level as its play-through script plays them, from the frame the
// second section's charge sounds: the busiest stretch of the level (both armies out, shots,
// tags and the clusters' marches). Each timed frame is a whole one: the script's stick and
// answers, then the engine's step with every level system in it.
void BM_PlayThroughSecondFight(benchmark::State& state) {
    if (!bench::BootShippedLevel(state)) {
        return;
    }
    std::ifstream file(SV_LEVEL0_SCRIPT);
    std::stringstream script;
    script << file.rdbuf();
    Autopilot pilot(ParseAutopilotScript(script.str()), nullptr);
    SignalTally charges;
    // Played up to the recorded frame: the second charge.
    while (!pilot.finished() && charges.Count("StartCombat") < 2) {
        charges.Follow();
        pilot.BeforeFrame();
        Engine::Step(kStep);
    }
    if (charges.Count("StartCombat") < 2) {
        state.SkipWithError(pilot.failure().value_or("the script ended before the second charge").c_str());
        bench::ShutDownShippedLevel();
        return;
    }
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    state.counters["units"] = units ? static_cast<double>(units->AllUnits().size()) : 0.0;
    state.counters["from_frame"] = static_cast<double>(Time::frameCount());
    for (auto _ : state) {
        pilot.BeforeFrame();
        Engine::Step(kStep);
    }
    state.counters["fight_over"] = charges.Count("OnCombatDone") >= 2 ? 1.0 : 0.0;
    bench::ShutDownShippedLevel();
}
// Ten seconds of the fight, which lasts about sixteen.
BENCHMARK(BM_PlayThroughSecondFight)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
