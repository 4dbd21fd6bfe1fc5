/*
 * Collects the level's enemies and feeds them to a UnitCluster, which does the grouping. Loading
 * units replaces its list, and each later calculation first drops units that have fallen or
 * vanished. Without a UnitCluster, loading and calculating do nothing.
 */
#include "game/entities/managers/EnemyClusterManagerView.h"

#include "game/entities/managers/UnitCluster.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/Shapes.h"

namespace sv {

namespace {

constexpr std::int32_t kEnemyTeam = 1;

}  // namespace

void EnemyClusterManagerView::Awake() {
    // A cluster set up in the scene keeps its own values. The check runs before the base class
    // wakes, so that step already finds a cluster in place.
    if (!unitCluster) {
        AddLevelUnitCluster();
    }
    MVCView::Awake();
}

void EnemyClusterManagerView::AddLevelUnitCluster() {
    GameObject* holder = GameObject::Create("UnitCluster");
    holder->transform()->SetParent(transform(), false);
    auto* cluster = holder->AddComponent<UnitCluster>();
    cluster->epsilon = kLevelEpsilon;
    cluster->minPointPerCluster = kLevelMinPoints;
    GameObject* area = GameObject::Create("EnemyArea");
    area->transform()->SetParent(holder->transform(), false);
    cluster->polygonShape = area->AddComponent<Polygon>();
    cluster->lineRenderer = area->AddComponent<LineRenderer>();
    area->SetActive(false);
    unitCluster = cluster;
}

void EnemyClusterManagerView::OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units) {
    if (!unitCluster) {
        return;
    }
    unitCluster->ClearAll();
    std::vector<BaseUnitMono*> enemies;
    for (const std::shared_ptr<UnitVo>& vo : units) {
        // The null test has to come first, as the others read the record. A unit without a scene
        // object is skipped because its component is looked up there.
        if (vo == nullptr || vo->team != kEnemyTeam || !vo->shouldBeConsideredInCluster ||
            !vo->gameObjectRef) {
            continue;
        }
        if (auto* unit = vo->gameObjectRef->GetComponent<BaseUnitMono>()) {
            enemies.push_back(unit);
        }
    }
    unitCluster->AddUnits(enemies);
    CalculateUnitCluster();
}

void EnemyClusterManagerView::CalculateUnitCluster() {
    if (!unitCluster) {
        return;
    }
    unitCluster->ClearAllDeadAndNullUnits();
    unitCluster->CalculateCluster();
}

void EnemyClusterManagerView::RequestCalculateUnitClusters() {
    CalculateUnitCluster();
    // Raised even without a cluster, then with nullopt, so a request gets an answer either way.
    OnUnitClusterCalculated.Raise(unitCluster ? unitCluster->GetAllClusters() : std::nullopt);
}

}  // namespace sv
