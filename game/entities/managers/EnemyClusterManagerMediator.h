#pragma once

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Answers cluster requests from the level's enemies: rebuilds the clusters' units at level
// start and at each new section, recalculates the outline or publishes the clusters on request.
class EnemyClusterManagerMediator : public Mediator {
public:
    Inject<EnemyClusterManagerView*> view{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnUnitsLoaded() { view->OnUnitsLoaded(runtimeUnitModel->AllUnits()); }
    void RequestCalculateUnitClusters() { view->RequestCalculateUnitClusters(); }
    void CalculateUnitCluster() { view->CalculateUnitCluster(); }
    // No enemies travel as an empty list: the signal carries a list.
    void Publish(const EnemyClusterManagerView::Clusters& clusters);

    int calculatedToken_ = 0;
};

}  // namespace sv
