/*
 * Turns a scenario name into a resource path, plays the battle found there and reports the result
 * as text and an exit code. Faults in the scenario file come back as lines beside a null scenario,
 * while a battle that cannot start or finish arrives as a SkirmishError. Both are printed to `err`
 * and end as 1.
 */
#include "app/scenarios/Scenarios.h"

#include <ostream>

#include "app/scenarios/Skirmish.h"

namespace sv {

namespace {

constexpr std::string_view kSkirmish = "skirmish";
constexpr std::string_view kSkirmishLarge = "skirmish-large";

// The large one prints its frame times beside the outcome.
int RunSkirmishScenario(const char* path, bool frameTimes, std::uint64_t seed, std::ostream& out,
                        std::ostream& err) {
    const SkirmishScenarioLoad load = LoadSkirmishScenario(path);
    // Non-fatal problems leave the scenario set, so the battle goes ahead and they are not
    // printed.
    if (!load.scenario) {
        for (const std::string& line : load.problems) {
            err << line << '\n';
        }
        err << "stormvale: the skirmish cannot be played: " << path << ".json is broken\n";
        return 1;
    }
    try {
        const SkirmishOutcome outcome = RunSkirmish(load.scenario, seed);
        out << DescribeSkirmish(outcome) << '\n';
        if (frameTimes) {
            out << DescribeFrameTimes(outcome) << '\n';
        }
        return 0;
    } catch (const SkirmishError& e) {
        err << "stormvale: the skirmish did not end: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int RunScenario(std::string_view name, std::uint64_t seed, std::ostream& out, std::ostream& err) {
    if (name == kSkirmish) {
        return RunSkirmishScenario(SkirmishScenario::kPath, false, seed, out, err);
    }
    if (name == kSkirmishLarge) {
        return RunSkirmishScenario(SkirmishScenario::kLargePath, true, seed, out, err);
    }
    err << "stormvale: no scenario named \"" << name << "\" (known: " << kSkirmish << ", "
        << kSkirmishLarge << ")\n";
    return 1;
}

}  // namespace sv
