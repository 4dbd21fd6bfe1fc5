/*
 * Once the tent check passes, grants the first airport if it is still open for a grant, then asks
 * for its tutorial.
 */
#include "game/gameplay/buildings/OverrideAirportBuildingLevelCommand.h"

namespace sv {

void OverrideAirportBuildingLevelCommand::Execute() {
    if (!IsTentRiseFrom(hqBuildingVo.get().get(), kFromLevelIndex)) {
        return;
    }
    if (const auto airport = StrikeBuildingGrants::FirstAirport(*hqModel);
        IsOpenForGrant(airport.get())) {
        Grants().GrantAirport(airport, true);
        tutorialSignals->UseAirportTutorial.Dispatch();
    }
}

}  // namespace sv
