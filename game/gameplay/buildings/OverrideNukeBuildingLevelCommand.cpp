/*
 * Once the tent check passes, grants the first silo if it is still open for a grant, then asks for
 * its tutorial.
 */
#include "game/gameplay/buildings/OverrideNukeBuildingLevelCommand.h"

namespace sv {

void OverrideNukeBuildingLevelCommand::Execute() {
    if (!IsTentRiseFrom(hqBuildingVo.get().get(), kFromLevelIndex)) {
        return;
    }
    if (const auto silo = StrikeBuildingGrants::FirstSilo(*hqModel); IsOpenForGrant(silo.get())) {
        Grants().GrantSilo(silo);
        tutorialSignals->UseNukeTutorial.Dispatch();
    }
}

}  // namespace sv
