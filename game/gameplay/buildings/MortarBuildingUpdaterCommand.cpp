/*
 * Fires shells from a list of mortars gathered once in OnInit, at a cluster handed over by
 * signals. The start of an attack stores the cluster and its end clears it; between the two,
 * OnUpdate checks each mortar's delay and calls Fire, which only fills in a shell and dispatches
 * it. OnRemove takes the two listeners off again.
 */
#include "game/gameplay/buildings/MortarBuildingUpdaterCommand.h"

#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace sv {

void MortarBuildingUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    for (const auto& building : hqModel->AllHqBuildings()) {
        if (building && building->buildingType == BuildingType::MORTAR_BUILDING &&
            building->gameObjectRef) {
            if (auto* mortar = building->gameObjectRef->GetComponent<MortarHqBuildingMono>()) {
                _mortarHqBuildings.emplace_back(mortar);
            }
        }
    }
    // Entry i belongs to mortar i, so the two lists must keep the same length and order. Starting
    // from 0 means a mortar with a delay of 3 may fire at once at game time 50, but at time 1
    // waits until 3.
    _lastFireTimes.assign(_mortarHqBuildings.size(), 0.0f);
    gameplaySignals->OnPlayerUnitsStartedAttacking.AddListener(
        this, &MortarBuildingUpdaterCommand::OnPlayerUnitsStartedAttacking);
    gameplaySignals->OnPlayerUnitsStoppedAttacking.AddListener(
        this, &MortarBuildingUpdaterCommand::OnPlayerUnitsStoppedAttacking);
}

void MortarBuildingUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    gameplaySignals->OnPlayerUnitsStartedAttacking.RemoveListener(
        this, &MortarBuildingUpdaterCommand::OnPlayerUnitsStartedAttacking);
    gameplaySignals->OnPlayerUnitsStoppedAttacking.RemoveListener(
        this, &MortarBuildingUpdaterCommand::OnPlayerUnitsStoppedAttacking);
}

void MortarBuildingUpdaterCommand::OnPlayerUnitsStartedAttacking(const UnitClusterVo& cluster) {
    // The cluster is stored by value, so it stays usable after the signal's argument is gone.
    _currentTargetedCluster = cluster;
}

void MortarBuildingUpdaterCommand::OnPlayerUnitsStoppedAttacking() {
    _currentTargetedCluster.reset();
}

void MortarBuildingUpdaterCommand::OnUpdate() {
    if (!CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT) || !_currentTargetedCluster ||
        !_currentTargetedCluster->isValid()) {
        return;
    }
    const float now = Time::time();
    for (std::size_t i = 0; i < _mortarHqBuildings.size(); ++i) {
        MortarHqBuildingMono* mortar = _mortarHqBuildings[i].get();
        // The level is read on each update, so a mortar built during the level joins in without
        // being gathered again. One whose view is gone is skipped and keeps its index.
        const auto* building = mortar != nullptr ? mortar->_hqBuildingVo().get() : nullptr;
        if (building == nullptr || building->buildingStatsVo.buildingLevel == 0 ||
            now - _lastFireTimes[i] < mortar->attackDelay) {
            continue;
        }
        // The delay counts from the actual shot: fired at 10 with a delay of 3, the mortar is
        // ready at the first update from 13 on.
        _lastFireTimes[i] = now;
        Fire(*mortar, _currentTargetedCluster->clusterCenter);
    }
}

void MortarBuildingUpdaterCommand::Fire(MortarHqBuildingMono& mortar, const Vector3& target) {
    mortar.PlayFireAnimation();
    ProjectileSpawnArgsVo shell;
    shell.bulletPoolKey = PoolKey::Bullet_Mortar;
    shell.speed = mortar.projectileSpeed;
    shell.muzzleStart =
        mortar.muzzle ? TransformVo(*mortar.muzzle, true) : TransformVo(*mortar.transform(), true);
    // The shell is given a point, not a unit, to fly to.
    shell.targetAsVector = target;
    shell.damageChance = 1.0f;
    shell.damage = mortar.damage;
    shell.range = mortar.damageRange;
    shell.firedTeam = 0;
    shell.weaponType = WeaponType::MORTAR;
    shell.useArc = true;
    shell.randomizedMovement = false;
    projectileSignals->SpawnProjectile.Dispatch(shell);
}

}  // namespace sv
