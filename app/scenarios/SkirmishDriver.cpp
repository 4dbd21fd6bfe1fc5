/*
 * Plays a level's opening by dispatching its start signals in a fixed order, and keeps the side
 * named by the first combat result.
 */
#include "app/scenarios/SkirmishDriver.h"

namespace sv {

SkirmishDriver::SkirmishDriver(LevelSignals& levelSignals, GameplaySignals& gameplaySignals)
    : levelSignals_(levelSignals), gameplaySignals_(gameplaySignals) {}

SkirmishDriver::~SkirmishDriver() {
    gameplaySignals_.OnCombatDone.RemoveListener(this, &SkirmishDriver::OnCombatDone);
}

void SkirmishDriver::Start() {
    // Listening starts before the dispatches, so a fight that ends inside StartCombat is still
    // heard.
    gameplaySignals_.OnCombatDone.AddListener(this, &SkirmishDriver::OnCombatDone);
    levelSignals_.LevelStart.Dispatch();
    levelSignals_.StartHandlers.Dispatch();
    gameplaySignals_.StartCombat.Dispatch();
}

void SkirmishDriver::OnCombatDone(bool hasPlayerWon) {
    if (!winner_) {
        winner_ = hasPlayerWon ? kArmyTeam : kEnemyTeam;
    }
}

}  // namespace sv
