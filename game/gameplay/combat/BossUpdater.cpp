/*
 * Walks the boss round a ring of three waypoints derived from the flag's position, and stands back
 * while the ON_COMBAT bit is set. OnBossFound fills the boss, the flag and the waypoints that
 * OnUpdate relies on, so until then the updates do nothing.
 */
#include "game/gameplay/combat/BossUpdater.h"

#include <utility>

#include "game/entities/units/BossSolider.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/gameplay/combat/CombatLookups.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"

namespace sv {

// A flag at (0, 0, 50) gives (0, 0, 40), (6, 0, 45) and (-6, 0, 45).
std::array<Vector3, 3> BossUpdater::PatrolPointsBehind(const Vector3& flag) {
    const Vector3 back{0.0f, 0.0f, -1.0f};
    return {flag + back * 10.0f, flag + back * 5.0f + Vector3::right() * 6.0f,
            flag + back * 5.0f + Vector3::left() * 6.0f};
}

void BossUpdater::OnBossFound(const std::shared_ptr<UnitVo>& boss) {
    _bossUnit = UnitHandle<BossSolider>(ComponentOf<BossSolider>(*boss));
    if (_bossUnit.get() == nullptr) {
        Remove();
        return;
    }
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitType == UnitType::STATIC && ComponentOf<FlagPole>(*unit) != nullptr) {
            _flagReferencePoint = unit->gameObjectRef;
            break;
        }
    }
    if (!_flagReferencePoint) {
        return;
    }
    _wps = PatrolPointsBehind(_flagReferencePoint->transform()->position());
    gameplaySignals->OnCombatStarted.AddListener(this, &BossUpdater::OnCombatStarted);
    // Remembers that the combat listener was added, since the command can end before a boss or a
    // flag is found.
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
        // The index runs 0, 1, 2 and back to 0, so it stays inside _wps.
        _nextWaypointIndex = (_nextWaypointIndex + 1) % static_cast<std::int32_t>(_wps.size());
    }
}

void BossUpdater::OnCombatStarted() {
    if (BossSolider* boss = _bossUnit.get()) {
        boss->ResetMeleeAttackTimer();
    }
}

void BossUpdater::OnRemove() {
    BossSectionUpdater::OnRemove();
    // The exchange clears the flag as it reads it, so a second call would not remove the listener
    // twice.
    if (std::exchange(hooked_, false)) {
        gameplaySignals->OnCombatStarted.RemoveListener(this, &BossUpdater::OnCombatStarted);
    }
}

}  // namespace sv
