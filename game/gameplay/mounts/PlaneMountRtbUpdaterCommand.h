#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/mounts/PlaneMount.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "game/gameplay/mounts/PlayerControlHold.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// Flies the borrowed bomber home once its bombs are spent or the level's last enemy is dead:
// after 3 s of game time, out of the player's hands and beyond harm, it flies to a point 40
// past its parking spot at height 10, then glides onto the spot; the airport repairs or
// re-arms it and the soldier lands beside it on foot. Should the plane go first (shot down,
// the level ending) the control and the player camera come back all the same.
class PlaneMountRtbUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kWaitSeconds = 3.0f;
    static constexpr float kApproachBeyond = 40.0f;
    static constexpr float kApproachHeight = 10.0f;
    static constexpr float kApproachSpeedFactor = 2.0f;
    static constexpr float kGlideSeconds = 6.0f;
    static constexpr float kDescentSeconds = 4.0f;

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<MountSignals> mountSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    bool isRTBRoutineRunning() const { return isRTBRoutineRunning_; }

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    void OnAttachCurrentPlayerMount(const Ref<BaseMount>& mount);
    void OnDetachCurrentPlayerMount(const Ref<BaseMount>& mount);
    bool ShouldReturn(const PlaneMount& plane) const;
    Routine ReturnToBase();
    // The plane the return started with, while it is still the one flown.
    PlaneMount* Flown() const;
    void Park(PlaneMount& plane);
    void StopMoves();

    Ref<AirportHqBuildingMono> airport_;
    UnitHandle<PlaneMount> plane_;
    // The plane being brought home (members, not routine values: the routine keeps none).
    UnitHandle<PlaneMount> returning_;
    bool isRTBRoutineRunning_ = false;
    PlayerControlHold control_;
    Tween approach_;
    Tween glide_;
    Tween descent_;
};

}  // namespace sv
