/*
 * Sends friendly helicopters at the enemy: each gets the enemy fighters as known targets,
 * autonomous combat and a cluster centre to fly to. Living ones are armed when the updater starts,
 * later ones when the unit-added signal reports them. The stored cluster list is replaced at each
 * calculation but read only while arming, so a new list does not redirect helicopters already
 * sent.
 */
#include "game/gameplay/mounts/FriendlyHelicopterUpdaterCommand.h"

#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"

namespace sv {

void FriendlyHelicopterUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    modelSignals->OnUnitAdded.AddListener(this, &FriendlyHelicopterUpdaterCommand::OnUnitAdded);
    modelSignals->OnUnitRemoved.AddListener(this, &FriendlyHelicopterUpdaterCommand::OnUnitRemoved);
    gameplaySignals->OnEnemyClustersCalculated.AddListener(
        this, &FriendlyHelicopterUpdaterCommand::OnEnemyClustersCalculated);
    std::vector<std::shared_ptr<UnitVo>> present;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && IsFriendlyHelicopter(*unit) && !unit->unitStatsVo.isDead()) {
            present.push_back(unit);
        }
    }
    if (present.empty()) {
        return;
    }
    // The target is measured from the first helicopter and shared, so those present at the start
    // all fly to the same cluster.
    const Vector3 target = NearestClusterCentre(_enemyClusters, PositionOf(*present.front()));
    const std::vector<BaseUnitMono*> enemies = EnemyFighters();
    for (const auto& helicopter : present) {
        Arm(helicopter, target, enemies);
    }
}

void FriendlyHelicopterUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    // Mirrors the three listeners added in OnInit; one left behind would still be called after the
    // updater has ended.
    modelSignals->OnUnitAdded.RemoveListener(this, &FriendlyHelicopterUpdaterCommand::OnUnitAdded);
    modelSignals->OnUnitRemoved.RemoveListener(this,
                                               &FriendlyHelicopterUpdaterCommand::OnUnitRemoved);
    gameplaySignals->OnEnemyClustersCalculated.RemoveListener(
        this, &FriendlyHelicopterUpdaterCommand::OnEnemyClustersCalculated);
}

void FriendlyHelicopterUpdaterCommand::OnUnitAdded(const std::shared_ptr<UnitVo>& unit) {
    if (!unit || !IsFriendlyHelicopter(*unit)) {
        return;
    }
    // During a fight the clusters delivered last (at its start) stand.
    if (!CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT)) {
        // The request precedes the read below, so clusters delivered during the dispatch already
        // count for this helicopter.
        gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
    }
    Arm(unit, NearestClusterCentre(_enemyClusters, PositionOf(*unit)), EnemyFighters());
}

// No list of helicopters is kept here, so a removal leaves nothing to update.
void FriendlyHelicopterUpdaterCommand::OnUnitRemoved(const std::shared_ptr<UnitVo>& /*unit*/) {}

void FriendlyHelicopterUpdaterCommand::OnEnemyClustersCalculated(
    const std::vector<UnitClusterVo>& clusters) {
    _enemyClusters = clusters;
}

// Distances 9, 4 and 4 pick the second cluster, since a tie keeps the earlier one. An empty list
// gives the zero vector, which then becomes the flight target.
Vector3 FriendlyHelicopterUpdaterCommand::NearestClusterCentre(
    const std::vector<UnitClusterVo>& clusters, const Vector3& from) {
    const UnitClusterVo* nearest = nullptr;
    float best = 0.0f;
    for (const UnitClusterVo& cluster : clusters) {
        const float distance = Vector3::Distance(cluster.clusterCenter, from);
        if (nearest == nullptr || distance < best) {
            nearest = &cluster;
            best = distance;
        }
    }
    return nearest != nullptr ? nearest->clusterCenter : Vector3::zero();
}

bool FriendlyHelicopterUpdaterCommand::IsFriendlyHelicopter(const UnitVo& unit) {
    return unit.team == 0 && unit.unitType == UnitType::HELICOPTER;
}

// The list is rebuilt for each use, because it holds raw component pointers that must not outlive
// the units' objects.
std::vector<BaseUnitMono*> FriendlyHelicopterUpdaterCommand::EnemyFighters() {
    std::vector<BaseUnitMono*> enemies;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && unit->team != 0 && unit->isCombatUnit && unit->gameObjectRef) {
            if (auto* enemy = unit->gameObjectRef->GetComponent<BaseUnitMono>()) {
                enemies.push_back(enemy);
            }
        }
    }
    return enemies;
}

// The scene object's position wins over the cached one, which serves only units without an object.
Vector3 FriendlyHelicopterUpdaterCommand::PositionOf(const UnitVo& unit) {
    return unit.gameObjectRef ? unit.gameObjectRef->transform()->position()
                              : Vector3(unit.cachedPosition);
}

// Introduces both sides to each other, then switches the helicopter to autonomous combat and sends
// it off. A helicopter without its scene object or component is skipped.
void FriendlyHelicopterUpdaterCommand::Arm(const std::shared_ptr<UnitVo>& helicopter,
                                           const Vector3& target,
                                           const std::vector<BaseUnitMono*>& enemies) {
    auto* unit = helicopter->gameObjectRef
                     ? helicopter->gameObjectRef->GetComponent<HelicopterUnit>()
                     : nullptr;
    if (unit == nullptr) {
        return;
    }
    for (BaseUnitMono* enemy : enemies) {
        if (auto* fighter = dynamic_cast<CombatUnit*>(enemy)) {
            fighter->AddUnitToVicinity(unit);
        }
    }
    // Emptied before refilling, so only the enemies passed in remain as known units.
    unit->ClearVicinity();
    for (BaseUnitMono* enemy : enemies) {
        unit->AddUnitToVicinity(enemy);
    }
    helicopter->canEngageNonThreatUnits = true;
    // This replaces the whole flag set, so flags set earlier and not in the constant are lost.
    unit->aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(kAutonomousFlags);
    unit->AllowAutonomousCombat(true);
    unit->MoveTo(target);
}

}  // namespace sv
