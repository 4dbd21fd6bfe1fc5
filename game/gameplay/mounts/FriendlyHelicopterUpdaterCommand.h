#pragma once

#include <memory>
#include <vector>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

class BaseUnitMono;

// A friendly helicopter fights on its own from the moment it joins the level: it flies to
// the enemy cluster nearest to it, watches every enemy fighter and is watched by them.
class FriendlyHelicopterUpdaterCommand : public BaseUpdaterCommand {
public:
    // Move, aim, attack and move for combat.
    static constexpr std::int32_t kAutonomousFlags = 92;

    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    // The centre of the cluster nearest to `from`, dead ones included (the earliest of equally
    // near ones); the origin without clusters.
    static Vector3 NearestClusterCentre(const std::vector<UnitClusterVo>& clusters,
                                        const Vector3& from);

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    void OnUnitAdded(const std::shared_ptr<UnitVo>& unit);
    void OnUnitRemoved(const std::shared_ptr<UnitVo>& unit);
    void OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters);

    static bool IsFriendlyHelicopter(const UnitVo& unit);
    std::vector<BaseUnitMono*> EnemyFighters();
    static Vector3 PositionOf(const UnitVo& unit);
    static void Arm(const std::shared_ptr<UnitVo>& helicopter, const Vector3& target,
                    const std::vector<BaseUnitMono*>& enemies);

    std::vector<UnitClusterVo> _enemyClusters;
};

}  // namespace sv
