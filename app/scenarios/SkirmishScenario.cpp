/*
 * Loads a battle file and decides whether it can be played. Validate checks the file's own shape,
 * LoadSkirmishScenario adds the checks against the unit templates to the problems of the read, and
 * one fatal entry among them withholds the scenario.
 */
#include "app/scenarios/SkirmishScenario.h"

#include <string>
#include <utility>

#include "app/scenarios/SkirmishDeployment.h"
#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/models/EntityDataModel.h"

namespace sv {

void SkirmishScenario::Validate(FileProblems& problems) const {
    int seen[2] = {0, 0};
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const SkirmishTeam& side = teams[i];
        const std::string at = "teams[" + std::to_string(i) + "]";
        if (side.team != kFriendlyTeam && side.team != kEnemyTeam) {
            problems.Fatal(at + ".team", "must be 0 (friendly) or 1 (enemy)");
            // The rest of this entry is skipped, as its team would index seen, which has room for
            // 0 and 1 only.
            continue;
        }
        // Equal to 2, not above it, so a team given three times is reported once.
        if (++seen[side.team] == 2) {
            problems.Fatal(at + ".team", "team " + std::to_string(side.team) + " is given twice");
        }
        if (side.placements.empty()) {
            problems.Fatal(at + ".placements", "a team needs at least one unit");
        }
        for (std::size_t p = 0; p < side.placements.size(); ++p) {
            if (side.placements[p].enemyPoolKey == PoolKey::None) {
                problems.Fatal(at + ".placements[" + std::to_string(p) + "].enemyPoolKey",
                               "names no unit");
            }
        }
    }
    // Entries for teams 0 and 2 give two faults: the bad number above, and team 1 missing here.
    for (const std::int32_t team : {kFriendlyTeam, kEnemyTeam}) {
        if (seen[team] == 0) {
            problems.Fatal("teams", "team " + std::to_string(team) + " is missing");
        }
    }
}

SkirmishScenarioLoad LoadSkirmishScenario(std::string_view path) {
    ConfigReadResult<SkirmishScenario> read = ReadConfigAsset<SkirmishScenario>(path);
    if (read.asset) {
        EntityDataModel entityData;
        SkirmishDeployment::CheckTemplates(*read.asset, entityData, read.problems);
    }
    SkirmishScenarioLoad load;
    load.problems = read.problems.lines();
    // Problems that are not fatal travel along with a usable scenario.
    if (read.asset && !read.problems.hasFatal()) {
        load.scenario = std::move(read.asset);
    }
    return load;
}

}  // namespace sv
