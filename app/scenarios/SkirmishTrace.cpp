/*
 * Turns gameplay and projectile signals into a trace that can be compared between runs. Start
 * marks the first frame and subscribes five handlers; each handler adds to the trace or fills in
 * its closing figures, and the destructor takes the subscriptions back.
 */
#include "app/scenarios/SkirmishTrace.h"

#include "platform/engine/Time.h"

namespace sv {

SkirmishRecorder::SkirmishRecorder(GameplaySignals& gameplaySignals,
                                   ProjectileSignals& projectileSignals)
    : gameplaySignals_(gameplaySignals), projectileSignals_(projectileSignals) {}

void SkirmishRecorder::Start() {
    // Deaths are stored relative to this frame, so two runs that begin at different engine frames
    // can still give equal traces.
    startFrame_ = Time::frameCount();
    gameplaySignals_.OnUnitDied.AddListener(this, &SkirmishRecorder::OnUnitDied);
    projectileSignals_.OnProjectileSpawned.AddListener(this, &SkirmishRecorder::OnProjectileSpawned);
    projectileSignals_.OnProjectileHit.AddListener(this, &SkirmishRecorder::OnProjectileHit);
    gameplaySignals_.OnPlayerUnitsStartedAttacking.AddListener(this, &SkirmishRecorder::OnAttackOrder);
    gameplaySignals_.OnCombatFinishStatistics.AddListener(this,
                                                          &SkirmishRecorder::OnCombatStatistics);
}

SkirmishRecorder::~SkirmishRecorder() {
    gameplaySignals_.OnUnitDied.RemoveListener(this, &SkirmishRecorder::OnUnitDied);
    projectileSignals_.OnProjectileSpawned.RemoveListener(this,
                                                          &SkirmishRecorder::OnProjectileSpawned);
    projectileSignals_.OnProjectileHit.RemoveListener(this, &SkirmishRecorder::OnProjectileHit);
    gameplaySignals_.OnPlayerUnitsStartedAttacking.RemoveListener(this,
                                                                  &SkirmishRecorder::OnAttackOrder);
    gameplaySignals_.OnCombatFinishStatistics.RemoveListener(this,
                                                             &SkirmishRecorder::OnCombatStatistics);
}

void SkirmishRecorder::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    if (unit != nullptr) {
        // A death at frame 130 of a skirmish begun at frame 100 is stored as 30. Deaths are
        // appended as they are heard, which lets lastDeathFrame read the last entry.
        trace_.deaths.push_back({Time::frameCount() - startFrame_, unit->id, unit->team});
    }
}

void SkirmishRecorder::OnProjectileSpawned(const std::shared_ptr<Vector3>& /*muzzle*/, WeaponType /*weapon*/) {
    ++trace_.shotsSpawned;
}

void SkirmishRecorder::OnProjectileHit(const std::shared_ptr<Vector3>& /*landing*/, WeaponType /*weapon*/) {
    ++trace_.shotsResolved;
}

void SkirmishRecorder::OnAttackOrder(const UnitClusterVo& /*cluster*/) {
    ++trace_.attackOrders;
}

void SkirmishRecorder::OnCombatStatistics(const CombatStatisticsArgs& statistics) {
    trace_.deadArmyUnits = statistics.deadPlayerUnitCount;
    trace_.deadEnemyUnits = statistics.deadEnemyUnitCount;
    // Tells a fight that reported no dead from one that has not reported yet, as both leave the
    // counts at 0.
    trace_.fightReported = true;
}

}  // namespace sv
