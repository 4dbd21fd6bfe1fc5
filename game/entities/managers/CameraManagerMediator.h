#pragma once

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/entities/managers/CameraManagerView.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Carries the camera signals to the camera manager and reports its pans back; at level start
// the player and plane cameras find the player.
class CameraManagerMediator : public Mediator {
public:
    Inject<CameraManagerView*> view{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<CameraSignals> cameraSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnLevelStart();

private:
    // A mediator whose injection failed never registered and has nothing to undo.
    bool registered_ = false;
    void PanInOutToObject(const Ref<Transform>& target) { view->PanInOutToObject(target.get()); }
    void PanToObject(const Ref<Transform>& target) { view->PanToObject(target.get()); }
    void CutToObject(const Ref<Transform>& target) { view->CutToObject(target.get()); }
    void PanCloseToObject(const Ref<Transform>& target) { view->PanCloseToObject(target.get()); }
    void SwitchToPlayerCamera() { view->SwitchToPlayerCamera(); }
    void SwitchToPlaneCamera() { view->SwitchToPlaneCamera(); }

    int startedToken_ = 0;
    int finishedToken_ = 0;
};

}  // namespace sv
