#pragma once

#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IPrefabModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/ContextKeys.h"

namespace sv {

// The cut-scene of a section change: the base shrinks away, four cargo trucks drive off with
// it, the camera cuts to the new section where the trucks arrive, and the base grows back.
// Every wait is game time, so a pause holds it; play resumes in the idle state at its end.
class MoveHqAnimationCommand : public MVCCommand<> {
public:
    static constexpr int kTruckCount = 4;
    static constexpr float kTruckSpacing = 5.0f;
    static constexpr float kTruckDriveDistance = 30.0f;
    static constexpr float kTruckSpeed = 15.0f;  // units per second
    static constexpr float kTruckTurnSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.15f;

    Inject<IPrefabModel> prefabModel{this};
    Inject<IUpdateProvider> updateProvider{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<Ref<GameObject>> context{this, ContextKeys::CONTEXT_VIEW};
    Inject<IGameModel> gameModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    // Retains the command; the routine releases it at its end.
    void Execute() override;
    // The context goes: the routine stops and the trucks go with it.
    void Cancel() override;

    // The start of the current section, where the base goes.
    Vector3 GetNextHqLocationPosition();

private:
    Routine Play();
    void CreateHiddenTrucks();
    void LineUpTrucks(const Vector3& from);
    void DriveTrucksOff(const Vector3& direction);
    void DriveTrucksIn(const Vector3& direction);
    void RemoveTrucks();
    void ScaleBuildings(float scale, float seconds);
    void MoveBaseToNewSection();
    void EndMove();
    // The first building of the base: the camera follows it and the trucks line up at it.
    Transform* FirstBuilding();

    std::vector<Ref<GameObject>> trucks_;
    Vector3 direction_;
    RoutineHandle routine_;
};

}  // namespace sv
