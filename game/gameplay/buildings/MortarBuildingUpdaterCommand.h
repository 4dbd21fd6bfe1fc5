#pragma once

#include <optional>
#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/entities/buildings/MortarHqBuildingMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// The built mortars shell the cluster the army attacks, each at its own pace, at the spot
// the cluster held when the attack began; they never pick a target of their own.
class MortarBuildingUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ProjectileSignals> projectileSignals{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;

private:
    void OnPlayerUnitsStartedAttacking(const UnitClusterVo& cluster);
    void OnPlayerUnitsStoppedAttacking();
    void Fire(MortarHqBuildingMono& mortar, const Vector3& target);

    std::vector<Ref<MortarHqBuildingMono>> _mortarHqBuildings;
    std::vector<float> _lastFireTimes;
    std::optional<UnitClusterVo> _currentTargetedCluster;
};

}  // namespace sv
