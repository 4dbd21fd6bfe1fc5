#pragma once

#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/DebuggerSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// From the fifth level on, a drop pod offering the mech lands beside the rank area when the
// first tent is built and after each move of the base, unless one stands or the mech was
// already had this level.
class DropPodSpawnerUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kLifeSeconds = 60.0f;
    static constexpr float kCameraBackAfter = 2.5f;
    static constexpr std::int32_t kFromLevelAbove = 3;
    static inline const Vector3 kOffsetFromRankArea{-8.0f, 0.0f, 7.741f};

    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<DebuggerSignals> debuggerSignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<EntityIdSource> entityIds{this};

    bool CanSpawnDropPod() const;
    void SpawnDropPod();

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    Routine SpawnRoutine();
    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    void OnHqTransferAnimEnded();
    void OnSpawnDropPodClick();
    void SpawnIfAllowed();

    RoutineHandle spawnRoutine;
};

}  // namespace sv
