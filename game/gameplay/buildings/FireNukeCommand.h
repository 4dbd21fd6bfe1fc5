#pragma once

#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/models/IPrefabModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/entities/buildings/NukeBomb.h"
#include "game/entities/buildings/NukeBombExplosion.h"
#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/ContextKeys.h"

namespace sv {

// One nuke from the silo: it arcs for 4 s onto the largest enemy cluster, wipes out every
// enemy within its radius and shows its explosion, the player's control held from the launch
// to the explosion's end. Leaving the level mid-way ends it and gives the control back.
class FireNukeCommand : public MVCCommand<Ref<NukeHqBuildingMono>> {
public:
    static constexpr float kFlightSeconds = 4.0f;
    static constexpr float kArcHeight = 10.0f;
    static constexpr float kExplosionHeight = 0.1f;
    static constexpr int kBombCameraPriority = 150;
    static constexpr int kExplosionCameraPriority = 200;
    static constexpr int kBossDamage = 1000;
    static constexpr int kDamage = 99999;

    Inject<IPrefabModel> prefabModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<IUpdateProvider> updateProvider{this};
    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};

    void Execute(Ref<NukeHqBuildingMono> silo) override;
    // Its context goes away: end as if the level were over.
    void Cancel() override;

    // The centre of the cluster with the most units among those holding a fighter, the
    // nearest of equally large ones; the origin when there is none.
    static Vector3 TargetOf(const std::vector<UnitClusterVo>& clusters, const Vector3& from);

private:
    void OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters);
    void Fly(const Vector3& target);
    void OnLanded();
    // Every enemy unit within the radius of `point` is hit once.
    void DealDamage(const Vector3& point, float radius) const;
    void ShowExplosion(const Vector3& point);
    Routine HandBackAfter(float realSeconds);
    void HandBack();
    void SetControlHeld(bool held);
    // The level is over: the nuke's pieces go and the control comes back.
    void OnLevelEnded();
    void End();

    Ref<NukeBomb> bomb_;
    Ref<NukeBombExplosion> explosion_;
    RoutineHandle handBack_;
    bool launched_ = false;
    bool controlHeld_ = false;
    bool running_ = false;
};

}  // namespace sv
