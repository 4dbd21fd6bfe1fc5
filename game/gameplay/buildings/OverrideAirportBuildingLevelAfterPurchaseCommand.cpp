/*
 * Raises an airport still at level 0 to its first level, then asks for the airport tutorial unless
 * it is already done.
 */
#include "game/gameplay/buildings/OverrideAirportBuildingLevelAfterPurchaseCommand.h"

namespace sv {

void OverrideAirportBuildingLevelAfterPurchaseCommand::Execute() {
    if (IsPastGrantingLevels()) {
        return;
    }
    const auto airport = StrikeBuildingGrants::FirstAirport(*hqModel);
    if (!airport || airport->buildingStatsVo.buildingLevel != 0) {
        return;
    }
    Grants().GrantAirport(airport, false);
    if (IsTutorialDone(TutorialType::USE_AIRPORT)) {
        return;
    }
    // The nuke tutorial goes first here, ahead of the airport's.
    if (IsFirstTentUnbuilt() && playerModel->currentLevelIndex() == 1) {
        tutorialSignals->UseNukeTutorial.Dispatch();
    }
    tutorialSignals->UseAirportTutorial.Dispatch();
}

}  // namespace sv
