#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/ConfigProblems.h"
#include "game/data/vo/EnemyPlacement.h"
#include "platform/engine/Object.h"

namespace sv {

// One side of a skirmish: the team its units fight for and where they stand.
struct SkirmishTeam {
    std::int32_t team = 0;
    std::vector<EnemyPlacement> placements;

    template <class V>
    void Visit(V& v) {
        v("team", team);
        v("placements", placements);
    }
};

// A battle of the friendly team (0) against the enemy team (1), kept at "Scenarios/<name>".
class SkirmishScenario : public Object {
public:
    static constexpr const char* kPath = "Scenarios/Skirmish";
    // Five hundred riflemen a side, for the battle's frame time at scale; the enemy stands in
    // ten groups of fifty, each within a rifleman's sight of its centre, as a level's groups do.
    static constexpr const char* kLargePath = "Scenarios/SkirmishLarge";
    static constexpr std::int32_t kFriendlyTeam = 0;
    static constexpr std::int32_t kEnemyTeam = 1;

    std::vector<SkirmishTeam> teams;

    template <class V>
    void Visit(V& v) {
        v("teams", teams);
    }

    // Both teams once each, every placement naming a unit.
    void Validate(FileProblems& problems) const;
};

// A skirmish file as read, or the faults that keep it from being played.
struct SkirmishScenarioLoad {
    std::shared_ptr<const SkirmishScenario> scenario;
    // "<file>: <field path>: <problem>" lines; the scenario is null when one of them is fatal.
    std::vector<std::string> problems;
};

// Reads the scenario at `path` (a resource path) and checks its placements against the unit
// templates.
SkirmishScenarioLoad LoadSkirmishScenario(std::string_view path = SkirmishScenario::kPath);

}  // namespace sv
