#include "game/gameplay/combat/BossUpdater.h"

#include <utility>

#include "game/entities/units/BossSolider.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/gameplay/combat/CombatLookups.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"

namespace sv {

std::array<Vector3, 3> BossUpdater::PatrolPointsBehind(const Vector3& flag) {
    const Vector3 back{0.0f, 0.0f, -1.0f};
    return {flag + back * 10.0f, flag + back * 5.0f + Vector3::right() * 6.0f,
            flag + back * 5.0f + Vector3::left() * 6.0f};
}

void BossUpdater::OnInit() {
    BaseUpdaterCommand::OnInit();
    levelSignals->OnSectionComplete.AddListener(this, &BossUpdater::Remove);
    StartRoutine(FindBossWhenDue());
}

Routine BossUpdater::FindBossWhenDue() {
    co_await WaitForSeconds(kStartDelay);
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitStatsVo.isBoss) {
            _bossUnit = UnitHandle<BossSolider>(ComponentOf<BossSolider>(*unit));
            break;
        }
    }
    if (_bossUnit.get() == nullptr) {
        Remove();
        co_return;
    }
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitType == UnitType::STATIC && unit->gameObjectRef &&
            unit->gameObjectRef->GetComponent<FlagPole>() != nullptr) {
            _flagReferencePoint = unit->gameObjectRef;
            break;
        }
    }
    if (!_flagReferencePoint) {
        co_return;  // no flag: no patrol and no timer resets
    }
    _wps = PatrolPointsBehind(_flagReferencePoint->transform()->position());
    gameplaySignals->OnCombatStarted.AddListener(this, &BossUpdater::OnCombatStarted);
    hooked_ = true;
}

void BossUpdater::OnUpdate() {
    BossSolider* boss = _bossUnit.get();
    if (boss == nullptr || !_flagReferencePoint ||
        CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT)) {
        return;
    }
    Patrol(*boss);
}

void BossUpdater::Patrol(BossSolider& boss) {
    const Vector3& point = _wps[static_cast<std::size_t>(_nextWaypointIndex)];
    boss.MoveTo(point);
    if (Vector3::Distance(boss.transform()->position(), point) < kArrivedWithin) {
        _nextWaypointIndex = (_nextWaypointIndex + 1) % static_cast<std::int32_t>(_wps.size());
    }
}

void BossUpdater::OnCombatStarted() {
    if (BossSolider* boss = _bossUnit.get()) {
        boss->ResetMeleeAttackTimer();
    }
}

void BossUpdater::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    levelSignals->OnSectionComplete.RemoveListener(this, &BossUpdater::Remove);
    if (std::exchange(hooked_, false)) {
        gameplaySignals->OnCombatStarted.RemoveListener(this, &BossUpdater::OnCombatStarted);
    }
}

}  // namespace sv
