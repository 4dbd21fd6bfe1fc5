/*
 * Turns owned free strikes into a built silo or airport, nukes first and planes second. Each check
 * asks for the tutorial if it is not done yet, then grants the building only while it is at level
 * 0, so one already built keeps its level.
 */
#include "game/gameplay/buildings/CheckIAPConsumableBuildingsCommand.h"

namespace sv {

void CheckIAPConsumableBuildingsCommand::Execute() {
    if (CheckNukes()) {
        CheckPlanes();
    }
}

bool CheckIAPConsumableBuildingsCommand::CheckNukes() {
    if (iapModel->GetFreeNukeCount() <= 0) {
        // Owning no free nukes is no reason to stop: true lets the planes still be checked.
        return true;
    }
    if (IsPastGrantingLevels()) {
        return false;
    }
    if (!IsTutorialDone(TutorialType::USE_NUKE)) {
        tutorialSignals->UseNukeTutorial.Dispatch();
        if (IsFirstTentUnbuilt() && iapModel->GetFreePlaneCount() > 0) {
            tutorialSignals->UseAirportTutorial.Dispatch();
        }
    }
    if (const auto silo = StrikeBuildingGrants::FirstSilo(*hqModel);
        silo && silo->buildingStatsVo.buildingLevel == 0) {
        GrantSiloAndAnnounce(silo);
    }
    return true;
}

void CheckIAPConsumableBuildingsCommand::CheckPlanes() {
    if (iapModel->GetFreePlaneCount() <= 0 || IsPastGrantingLevels()) {
        return;
    }
    if (!IsTutorialDone(TutorialType::USE_AIRPORT)) {
        // The nuke tutorial is asked for ahead of the airport one, the same order as in
        // CheckNukes.
        if (IsFirstTentUnbuilt() && iapModel->GetFreeNukeCount() > 0) {
            tutorialSignals->UseNukeTutorial.Dispatch();
        }
        tutorialSignals->UseAirportTutorial.Dispatch();
    }
    if (const auto airport = StrikeBuildingGrants::FirstAirport(*hqModel);
        airport && airport->buildingStatsVo.buildingLevel == 0) {
        Grants().GrantAirport(airport, false);
    }
}

}  // namespace sv
