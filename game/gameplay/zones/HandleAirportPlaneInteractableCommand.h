#pragma once

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/gameplay/mounts/PlayerControlHold.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

class PlaneMount;

// Walking onto the airport's boarding area while enemies live puts the player into its
// bomber: out of his hands, the bombs load (game time), he boards, the airport counts its
// plane as used up unless a free plane pays for the sortie, and the plane climbs to 10 and
// flies 20 ahead before he may steer it. One boarding at a time; a plane wrecked, out or
// without bombs takes nobody.
class HandleAirportPlaneInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kClimbHeight = 10.0f;
    static constexpr float kClimbSeconds = 3.0f;
    static constexpr float kClimbDelaySeconds = 1.0f;
    static constexpr float kTakeOffRun = 20.0f;
    static constexpr float kTakeOffSeconds = 4.0f;

    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ModelSignals> modelSignals{this};

    bool isSpawnRoutinePlaying() const { return isSpawnRoutinePlaying_; }

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnRemove() override;

private:
    Routine SpawnAndSetupPlane();
    void UseUpPlane(const std::shared_ptr<AirportHqBuildingVo>& vo);
    PlaneMount* BoardedPlane() const;
    void TakeOff(PlaneMount& plane);

    // The airport boarded (a member, not a routine value: the routine keeps none).
    Ref<AirportHqBuildingMono> airport_;
    bool isSpawnRoutinePlaying_ = false;
    PlayerControlHold control_;
};

}  // namespace sv
