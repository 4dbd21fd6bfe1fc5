/*
 * Subscribes the cluster view to the level and gameplay signals and sends its result back out as a
 * signal. A request goes into the view, which recalculates and raises its event, and Publish turns
 * that event into the outgoing signal.
 */
#include "game/entities/managers/EnemyClusterManagerMediator.h"

namespace sv {

void EnemyClusterManagerMediator::OnRegister() {
    calculatedToken_ = view->OnUnitClusterCalculated.Add(
        [this](const EnemyClusterManagerView::Clusters& clusters) { Publish(clusters); });
    gameplaySignals->RequestCalculateEnemyClusters.AddListener(
        this, &EnemyClusterManagerMediator::RequestCalculateUnitClusters);
    gameplaySignals->CalculateEnemyClusters.AddListener(this, &EnemyClusterManagerMediator::CalculateUnitCluster);
    // Level start and a new section share one handler, so each of them rebuilds the unit list from
    // the whole unit model.
    levelSignals->LevelStart.AddListener(this, &EnemyClusterManagerMediator::OnUnitsLoaded);
    levelSignals->OnNewSectionLoaded.AddListener(this, &EnemyClusterManagerMediator::OnUnitsLoaded);
}

void EnemyClusterManagerMediator::OnRemove() {
    view->OnUnitClusterCalculated.Remove(calculatedToken_);
    gameplaySignals->RequestCalculateEnemyClusters.RemoveListener(
        this, &EnemyClusterManagerMediator::RequestCalculateUnitClusters);
    gameplaySignals->CalculateEnemyClusters.RemoveListener(this,
                                                           &EnemyClusterManagerMediator::CalculateUnitCluster);
    levelSignals->LevelStart.RemoveListener(this, &EnemyClusterManagerMediator::OnUnitsLoaded);
    levelSignals->OnNewSectionLoaded.RemoveListener(this, &EnemyClusterManagerMediator::OnUnitsLoaded);
}

void EnemyClusterManagerMediator::Publish(const EnemyClusterManagerView::Clusters& clusters) {
    // A view without a cluster behaviour reports nullopt, which becomes an empty list here, so
    // listeners need no separate case for it.
    gameplaySignals->OnEnemyClustersCalculated.Dispatch(clusters.value_or(std::vector<UnitClusterVo>{}));
}

}  // namespace sv
