/*
 * Ties an empty handler to the unit death signal for as long as the command lives, so a death
 * reaches OnUnitDied and ends there.
 */
#pragma once

#include <memory>

#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Hears every death all level long; none is reported.
class EnemyDeadNonCombatLogger : public BaseUpdaterCommand {
public:
    Inject<GameplaySignals> gameplaySignals{this};

protected:
    void OnInit() override {
        BaseUpdaterCommand::OnInit();
        gameplaySignals->OnUnitDied.AddListener(this, &EnemyDeadNonCombatLogger::OnUnitDied);
    }
    void OnRemove() override {
        BaseUpdaterCommand::OnRemove();
        // Must name the same object and method as the AddListener call in OnInit to undo it.
        gameplaySignals->OnUnitDied.RemoveListener(this, &EnemyDeadNonCombatLogger::OnUnitDied);
    }

private:
    void OnUnitDied(const std::shared_ptr<UnitVo>& /*unit*/) {}
};

}  // namespace sv
