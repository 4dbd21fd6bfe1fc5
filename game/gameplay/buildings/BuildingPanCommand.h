#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// The camera shows the player a building just unlocked and comes back, his control held
// meanwhile (game time: a pause holds the pan). No pan before the first tent is built. Pans of
// two buildings run side by side, each giving control back when it ends.
class BuildingPanCommand : public BaseUpdaterCommand {
public:
    static constexpr float kPanSeconds = 4.0f;

    Inject<HqBuildingVo> building{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<CameraSignals> cameraSignals{this};

protected:
    // Game seconds between the unlock and the pan.
    explicit BuildingPanCommand(float waitBeforePan) : waitBeforePan_(waitBeforePan) {}

    void OnInit() override;
    void OnRemove() override;

private:
    bool HasFirstTent() const;
    Routine Pan();
    void HoldControl(bool held);

    float waitBeforePan_;
    bool holdsControl_ = false;
};

}  // namespace sv
