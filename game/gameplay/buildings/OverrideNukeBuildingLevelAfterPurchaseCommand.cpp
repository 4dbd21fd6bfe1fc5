/*
 * Grants a silo still at level 0 its first level, announces the building once more, then asks for
 * the nuke tutorial unless it is done.
 */
#include "game/gameplay/buildings/OverrideNukeBuildingLevelAfterPurchaseCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

void OverrideNukeBuildingLevelAfterPurchaseCommand::Execute() {
    if (IsPastGrantingLevels()) {
        return;
    }
    const auto silo = StrikeBuildingGrants::FirstSilo(*hqModel);
    if (!silo) {
        Debug::LogError("Nuke Building null");
        return;
    }
    if (silo->buildingStatsVo.buildingLevel != 0) {
        return;
    }
    GrantSiloAndAnnounce(silo);
    if (IsTutorialDone(TutorialType::USE_NUKE)) {
        return;
    }
    tutorialSignals->UseNukeTutorial.Dispatch();
    // The airport tutorial follows the nuke's on level index 1 while the tent is unbuilt.
    if (IsFirstTentUnbuilt() && playerModel->currentLevelIndex() == 1) {
        tutorialSignals->UseAirportTutorial.Dispatch();
    }
}

}  // namespace sv
