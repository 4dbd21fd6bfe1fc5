#include "app/scenarios/Scenarios.h"

#include <ostream>

#include "app/scenarios/Skirmish.h"

namespace sv {

namespace {

constexpr std::string_view kSkirmish = "skirmish";

int RunSkirmishScenario(std::uint64_t seed, std::ostream& out, std::ostream& err) {
    const SkirmishScenarioLoad load = LoadSkirmishScenario();
    if (!load.scenario) {
        for (const std::string& line : load.problems) {
            err << line << '\n';
        }
        err << "stormvale: the skirmish cannot be played: " << SkirmishScenario::kPath
            << ".json is broken\n";
        return 1;
    }
    try {
        out << DescribeSkirmish(RunSkirmish(load.scenario, seed)) << '\n';
        return 0;
    } catch (const SkirmishError& e) {
        err << "stormvale: the skirmish did not end: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int RunScenario(std::string_view name, std::uint64_t seed, std::ostream& out, std::ostream& err) {
    if (name == kSkirmish) {
        return RunSkirmishScenario(seed, out, err);
    }
    err << "stormvale: no scenario named \"" << name << "\" (known: " << kSkirmish << ")\n";
    return 1;
}

}  // namespace sv
