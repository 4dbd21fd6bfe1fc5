/*
 * Links the camera manager view to the signals in both directions: camera requests go in to the
 * view, and its pan events come out as signals. OnRegister makes the links and OnRemove undoes
 * them, by token for the view's events and by method for the signals. At level start the view is
 * given the player's unit, taken from the runtime units.
 */
#include "game/entities/managers/CameraManagerMediator.h"

#include <utility>

namespace sv {

void CameraManagerMediator::OnRegister() {
    registered_ = true;
    // Both lambdas capture this mediator, so the tokens are kept for OnRemove to take them off.
    startedToken_ = view->OnPanInOutStarted.Add([this] { cameraSignals->OnPanInOutStarted.Dispatch(); });
    finishedToken_ = view->OnPanInOutFinished.Add([this] { cameraSignals->OnPanInOutFinished.Dispatch(); });
    levelSignals->LevelStart.AddListener(this, &CameraManagerMediator::OnLevelStart);
    cameraSignals->PanInOutToObject.AddListener(this, &CameraManagerMediator::PanInOutToObject);
    cameraSignals->PanToObject.AddListener(this, &CameraManagerMediator::PanToObject);
    cameraSignals->CutToObject.AddListener(this, &CameraManagerMediator::CutToObject);
    cameraSignals->SwitchToPlayerCamera.AddListener(this, &CameraManagerMediator::SwitchToPlayerCamera);
    cameraSignals->SwitchToPlaneCamera.AddListener(this, &CameraManagerMediator::SwitchToPlaneCamera);
    cameraSignals->PanCloseToObject.AddListener(this, &CameraManagerMediator::PanCloseToObject);
}

void CameraManagerMediator::OnRemove() {
    // Reads and clears the flag in one step, so a second call stops here before any injected
    // reference is used.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OnPanInOutStarted.Remove(startedToken_);
    view->OnPanInOutFinished.Remove(finishedToken_);
    levelSignals->LevelStart.RemoveListener(this, &CameraManagerMediator::OnLevelStart);
    cameraSignals->PanInOutToObject.RemoveListener(this, &CameraManagerMediator::PanInOutToObject);
    cameraSignals->PanToObject.RemoveListener(this, &CameraManagerMediator::PanToObject);
    cameraSignals->CutToObject.RemoveListener(this, &CameraManagerMediator::CutToObject);
    cameraSignals->SwitchToPlayerCamera.RemoveListener(this, &CameraManagerMediator::SwitchToPlayerCamera);
    cameraSignals->SwitchToPlaneCamera.RemoveListener(this, &CameraManagerMediator::SwitchToPlaneCamera);
    cameraSignals->PanCloseToObject.RemoveListener(this, &CameraManagerMediator::PanCloseToObject);
}

void CameraManagerMediator::OnLevelStart() {
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        // The first unit under the player's control wins and empty entries are skipped. With no
        // such unit the cameras keep the targets they had.
        if (unit && unit->unitStatsVo.isControlledByPlayer) {
            view->OnPlayerChanged(unit->gameObjectRef.get());
            return;
        }
    }
}

}  // namespace sv
