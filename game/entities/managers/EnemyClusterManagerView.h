#pragma once

#include <optional>
#include <vector>

#include "framework/view/MVCView.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"

namespace sv {

class UnitCluster;

// The enemy clusters the army fights one after another: rebuilds its unit list when a level or
// section starts, recalculates on request and publishes the clusters when asked for them.
class EnemyClusterManagerView : public MVCView {
public:
    // The level's own grouping: units within 4 of each other; one alone makes a group too, or a
    // lone enemy (the last one a strike left, a patrolling boss) could never be fought.
    static constexpr float kLevelEpsilon = 4.0f;
    static constexpr int kLevelMinPoints = 1;

    using Clusters = std::optional<std::vector<UnitClusterVo>>;

    EnemyClusterManagerView() = default;
    // A copy starts with no listeners.
    EnemyClusterManagerView(const EnemyClusterManagerView& other)
        : MVCView(other), unitCluster(other.unitCluster) {}

    Ref<UnitCluster> unitCluster;
    EngineEvent<const Clusters&> OnUnitClusterCalculated{"OnUnitClusterCalculated"};

    // The enemies of the level (team 1, meant for clustering) become the unit list.
    void OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units);
    // Drops the fallen and recalculates the outline.
    void CalculateUnitCluster();
    // Recalculates and publishes the clusters.
    void RequestCalculateUnitClusters();

    // A scene that brings no cluster behaviour gets one with the level's values and its outline.
    void Awake() override;

private:
    void AddLevelUnitCluster();
};

}  // namespace sv
