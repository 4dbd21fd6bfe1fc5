/*
 * Decides when the charge button is on screen. Three flags carry the state: whether a fight runs,
 * whether a fighter is available, and whether this command has the button open. Combat and spawn
 * signals change the first two, while entering the zone reads them and may open the button.
 * Leaving the zone or the start of a fight closes it.
 */
#include "game/gameplay/zones/HandleChargeAreaInteractableCommand.h"

#include <algorithm>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void HandleChargeAreaInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    gameplaySignals->OnCombatStarted.AddListener(
        this, &HandleChargeAreaInteractableCommand::OnCombatStart);
    gameplaySignals->OnCombatDone.AddListener(this,
                                              &HandleChargeAreaInteractableCommand::OnCombatDone);
    gameplaySignals->OnSpawnerBuildingUnitSpawned.AddListener(
        this, &HandleChargeAreaInteractableCommand::OnSpawnerBuildingUnitSpawned);
    // Units that already exist sent no spawn signal to this listener, so the flag is seeded from
    // the model. A fighter of team 0 counts unless the player controls it himself.
    const auto& units = runtimeUnitModel->AllUnits();
    hasOneUnit_ = std::any_of(units.begin(), units.end(), [](const auto& unit) {
        return unit->isCombatUnit && unit->team == 0 && !unit->unitStatsVo.isControlledByPlayer;
    });
}

void HandleChargeAreaInteractableCommand::OnRemove() {
    BaseOnPlayerInteractableCommand::OnRemove();
    gameplaySignals->OnCombatStarted.RemoveListener(
        this, &HandleChargeAreaInteractableCommand::OnCombatStart);
    gameplaySignals->OnCombatDone.RemoveListener(
        this, &HandleChargeAreaInteractableCommand::OnCombatDone);
    gameplaySignals->OnSpawnerBuildingUnitSpawned.RemoveListener(
        this, &HandleChargeAreaInteractableCommand::OnSpawnerBuildingUnitSpawned);
}

void HandleChargeAreaInteractableCommand::OnCombatStart() {
    isInCombat_ = true;
    // The units present now go into this fight, so a new spawn must set the flag again.
    hasOneUnit_ = false;
    CloseChargeButton();
}

void HandleChargeAreaInteractableCommand::CloseChargeButton() {
    // Leaving the zone and a starting fight both come here; the flag makes the second call do
    // nothing.
    if (isButtonVisible_) {
        isButtonVisible_ = false;
        ScreenSignalsExt::Clear(*screenSignals, GameScreens::ChargeButton);
    }
}

void HandleChargeAreaInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    if (zone.interactableType() != InteractableType::CHARGE_AREA || isInCombat_ || !hasOneUnit_) {
        return;
    }
    if (runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead() || isButtonVisible_) {
        return;
    }
    // Set before the signals, so an enter raised by a listener opens no second button.
    isButtonVisible_ = true;
    gameplaySignals->OnChargeAreaEnter.Dispatch();
    ScreenSignalsExt::Open(*screenSignals, GameScreens::ChargeButton);
}

void HandleChargeAreaInteractableCommand::OnInteractableExit(IInteractable& zone) {
    if (&zone == currentInteractablePlayerIsIn()) {
        SetCurrentInteractablePlayerIsIn(nullptr);
    }
    // The button closes even if another zone has since become the current one.
    if (zone.interactableType() == InteractableType::CHARGE_AREA) {
        CloseChargeButton();
    }
}

}  // namespace sv
