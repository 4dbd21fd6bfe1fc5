#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/ITutorialModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sv {

class AmmoHqBuildingMono;

// Once in the whole game, as soon as the ammunition building stands built and open, its
// upgrade label pulses; after a rank-up the camera first shows the building, 2 s (real time)
// on. It ends with the level, so a pending pan never outlives it.
class ShowAmmoUpgradeTutorialCommand : public BaseUpdaterCommand {
public:
    static constexpr float kPanDelaySeconds = 2.0f;

    Inject<HqBuildingVo> updatedBuilding{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ITutorialModel> tutorialModel{this};
    Inject<CameraSignals> cameraSignals{this};

protected:
    void OnInit() override;

private:
    // The building when it is built, unlocked and shown; null otherwise.
    AmmoHqBuildingMono* ReadyAmmoBuilding() const;
    Routine PanThenHint();

    Ref<AmmoHqBuildingMono> ammo_;
};

}  // namespace sv
