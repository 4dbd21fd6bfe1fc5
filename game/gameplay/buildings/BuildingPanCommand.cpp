/*
 * Runs one camera pan as a timed routine between taking the player's control and returning it.
 * OnInit either removes the command at once or takes control and starts Pan, which waits, signals
 * the camera, waits again and gives control back. The holdsControl_ flag records whether control
 * is still owed, so OnRemove does not return it twice.
 */
#include "game/gameplay/buildings/BuildingPanCommand.h"

#include "platform/engine/GameObject.h"

namespace sv {

void BuildingPanCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    if (!HasFirstTent()) {
        Remove();
        return;
    }
    HoldControl(true);
    StartRoutine(Pan());
}

// A pan cut short (the level ends) still gives the control back.
void BuildingPanCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    if (holdsControl_) {
        HoldControl(false);
    }
}

bool BuildingPanCommand::HasFirstTent() const {
    const auto tent = runtimeHqModel->GetBuildingByType(BuildingType::TENT);
    return tent && tent->buildingStatsVo.buildingLevel > 0;
}

Routine BuildingPanCommand::Pan() {
    if (waitBeforePan_ > 0.0f) {
        co_await WaitForSeconds(waitBeforePan_);
    }
    if (building->gameObjectRef) {
        cameraSignals->PanInOutToObject.Dispatch(Ref<Transform>(building->gameObjectRef->transform()));
    }
    co_await WaitForSeconds(kPanSeconds);
    HoldControl(false);
    Remove();
}

void BuildingPanCommand::HoldControl(bool held) {
    holdsControl_ = held;
    gameplaySignals->SetAllowPlayerControl.Dispatch(!held);
}

}  // namespace sv
