/*
 * Reacts to reported unit deaths and keeps a queue of bodies that the per-frame update drains. The
 * death handler is a chain of early returns, so the order of its checks decides who is counted,
 * who drops a tag and who reaches the queue. Entries are pushed in order of death and share one
 * delay, so the oldest stands at the front and the update can stop at the first one not yet due.
 */
#include "game/gameplay/combat/ManageDeadUnitsUpdaterCommand.h"

#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/mounts/KillPlayerCurrentMountCommand.h"
#include "platform/engine/Time.h"

namespace sv {

void ManageDeadUnitsUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    gameplaySignals->OnUnitDied.AddListener(this, &ManageDeadUnitsUpdaterCommand::OnUnitDied);
    levelSignals->OnSectionComplete.AddListener(this,
                                                &ManageDeadUnitsUpdaterCommand::OnSectionComplete);
}

void ManageDeadUnitsUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    gameplaySignals->OnUnitDied.RemoveListener(this, &ManageDeadUnitsUpdaterCommand::OnUnitDied);
    levelSignals->OnSectionComplete.RemoveListener(
        this, &ManageDeadUnitsUpdaterCommand::OnSectionComplete);
    _unitsWaitingToBeRemoved.clear();
}

void ManageDeadUnitsUpdaterCommand::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    if (!unit || unit->unitStatsVo.isControlledByPlayer) {
        return;  // the player's own death is another command's
    }
    // Team 0 is the friendly side: a fallen friendly fighter still drops its tag below but adds
    // nothing to the kill count.
    if (unit->team != 0 && unit->isCombatUnit) {
        CountKill();
    }
    if (unit->isCombatUnit) {
        DropTag(*unit);
        if (unit->unitType == UnitType::MINIGUN) {
            gameplaySignals->OnMinigunEnemyDied.Dispatch(unit);
        }
    }
    // Tested after the kill and the tag, so an injured fighter leaves both behind; what it skips
    // is the timed removal.
    if (unit->markedAsInjured) {
        return;  // the stretcher bearers come for it
    }
    if (unit->unitType == UnitType::MOUNT) {
        commandBinder->RunCommand<KillPlayerCurrentMountCommand>(unit);
        return;
    }
    _unitsWaitingToBeRemoved.push_back({unit, Time::time()});
    // During a fight the fight itself recounts its clusters.
    if (!CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT)) {
        gameplaySignals->CalculateEnemyClusters.Dispatch();
    }
}

void ManageDeadUnitsUpdaterCommand::CountKill() {
    RuntimeLevelDataVo& data = *runtimeLevelData->runtimeLevelDataVo();
    ++data.killedEnemyUnitCount;
    // At the section's total and on every kill beyond it (a late reinforcement): each notice
    // saves the idle level again; the tutorial and the hint come once.
    if (data.allEnemyUnitsAreDead()) {
        gameplaySignals->OnAllEnemyUnitsAreDead.Dispatch();
    }
}

void ManageDeadUnitsUpdaterCommand::DropTag(const UnitVo& unit) {
    DeadUnitCurrencySpawnArgs tag;
    tag.duration = kTagFlightSeconds;
    tag.spawnPoint = unit.cachedPosition.ToVector3() + kTagDropOffset;
    tag.spawnRotation = unit.cachedRotation.ToQuaternion();
    // The live transform wins over the cached pose, which serves when the unit has no game object.
    if (unit.gameObjectRef) {
        tag.spawnPoint = unit.gameObjectRef->transform()->position() + kTagDropOffset;
        tag.spawnRotation = unit.gameObjectRef->transform()->rotation();
    }
    tag.poolKey = PoolKey::DogTag;
    tag.currencyType = unit.team != 0 ? CurrencyType::DOG_TAG_YELLOW : CurrencyType::DOG_TAG_GREY;
    gameplaySignals->SpawnDeadUnitCurrency.Dispatch(tag);
}

void ManageDeadUnitsUpdaterCommand::OnUpdate() {
    const float now = Time::time();
    // The comparison is strict: a unit that died at 12.0 stays at exactly 17.0 and goes on the
    // first update after it. Several bodies due at once all go in the same frame.
    while (!_unitsWaitingToBeRemoved.empty() &&
           now > _unitsWaitingToBeRemoved.front().deathTime + kRemoveAfterSeconds) {
        // Taken out and popped before RemoveUnit, so the local pointer keeps the unit alive during
        // the call and the queue no longer holds it.
        const auto dead = std::move(_unitsWaitingToBeRemoved.front().deadUnit);
        _unitsWaitingToBeRemoved.pop_front();
        runtimeUnitModel->RemoveUnit(dead);
    }
}

}  // namespace sv
