/*
 * Remembers the plane the player is attached to through the mount signals and checks on each
 * update whether it should go home. The return is one routine in three stages: a wait, an approach
 * and a landing made of two overlapping tweens. Before each stage Flown confirms that the plane is
 * still the same one, so losing it skips the remaining flight but still reaches the cleanup at the
 * end. The running flag allows one return at a time and tells OnRemove whether control and camera
 * must be given back.
 */
#include "game/gameplay/mounts/PlaneMountRtbUpdaterCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/gameplay/buildings/StrikeBuildingGrants.h"
#include "game/gameplay/mounts/DetachPlayerCurrentMountCommand.h"
#include "game/gameplay/mounts/PlaneSortie.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void PlaneMountRtbUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    const auto airport = StrikeBuildingGrants::FirstAirport(*runtimeHqModel);
    if (airport && airport->gameObjectRef) {
        airport_ = airport->gameObjectRef->GetComponent<AirportHqBuildingMono>();
    }
    mountSignals->OnAttachCurrentPlayerMount.AddListener(
        this, &PlaneMountRtbUpdaterCommand::OnAttachCurrentPlayerMount);
    mountSignals->OnDetachCurrentPlayerMount.AddListener(
        this, &PlaneMountRtbUpdaterCommand::OnDetachCurrentPlayerMount);
}

void PlaneMountRtbUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    mountSignals->OnAttachCurrentPlayerMount.RemoveListener(
        this, &PlaneMountRtbUpdaterCommand::OnAttachCurrentPlayerMount);
    mountSignals->OnDetachCurrentPlayerMount.RemoveListener(
        this, &PlaneMountRtbUpdaterCommand::OnDetachCurrentPlayerMount);
    // The tweens are stopped first, whether or not a return is running, so none goes on moving the
    // plane after removal.
    StopMoves();
    if (isRTBRoutineRunning_) {
        isRTBRoutineRunning_ = false;
        control_.Set(*gameplaySignals, false);
        cameraSignals->SwitchToPlayerCamera.Dispatch();
    }
}

void PlaneMountRtbUpdaterCommand::OnAttachCurrentPlayerMount(const Ref<BaseMount>& mount) {
    if (mount && mount->mountType == MountType::PLANE) {
        // If the cast fails the handle is empty, and OnUpdate then does nothing.
        plane_ = UnitHandle<PlaneMount>(dynamic_cast<PlaneMount*>(mount.get()));
    }
}

void PlaneMountRtbUpdaterCommand::OnDetachCurrentPlayerMount(const Ref<BaseMount>& mount) {
    if (mount && mount->mountType == MountType::PLANE) {
        plane_ = UnitHandle<PlaneMount>();
    }
}

bool PlaneMountRtbUpdaterCommand::ShouldReturn(const PlaneMount& plane) const {
    return plane.bombCount <= 0 || runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead();
}

void PlaneMountRtbUpdaterCommand::OnUpdate() {
    PlaneMount* plane = plane_.get();
    if (isRTBRoutineRunning_ || plane == nullptr || !airport_ || !ShouldReturn(*plane)) {
        return;
    }
    if (plane->unitVo() != nullptr) {
        // Set before the routine starts, so the plane is already covered during the initial wait.
        plane->unitVo()->unitStatsVo.isGod = true;
    }
    isRTBRoutineRunning_ = true;
    // A second handle is kept because plane_ can change during the flight; Flown compares the two.
    returning_ = plane_;
    StartRoutine(ReturnToBase());
}

PlaneMount* PlaneMountRtbUpdaterCommand::Flown() const {
    PlaneMount* flown = returning_.get();
    return flown != nullptr && plane_.get() == flown && airport_ ? flown : nullptr;
}

Routine PlaneMountRtbUpdaterCommand::ReturnToBase() {
    co_await WaitForSeconds(kWaitSeconds);
    // Flown is asked again after every wait, as the plane may have been lost or left meanwhile.
    if (PlaneMount* flown = Flown()) {
        control_.Set(*gameplaySignals, true);
        if (flown->planeController) {
            // Collisions stay off for the whole flight until Park turns them on.
            flown->planeController->SetDetectCollisions(false);
        }
        const Vector3 spot = airport_->planeSpawnPos();
        // For a spot at (5, 2, 30) the approach point is (5, 10, 70).
        const Vector3 approach{spot.x, kApproachHeight, spot.z + kApproachBeyond};
        // With the speed-based setting the third argument is a speed, twice the plane's own, so
        // the flight time depends on the distance.
        approach_ = TransformTweens::Move(flown->transform(), approach,
                                          flown->speed * kApproachSpeedFactor)
                        .SetSpeedBased()
                        .SetEase(Ease::Linear)
                        .SetUpdate(UpdateType::Fixed);
        // The wait also ends when the plane is lost, which keeps the routine from hanging on a
        // tween that has no plane.
        co_await WaitWhile([this] { return Flown() != nullptr && approach_.IsActive(); });
    }
    if (PlaneMount* flown = Flown()) {
        const Vector3 spot = airport_->planeSpawnPos();
        glide_ = TransformTweens::MoveZ(flown->transform(), spot.z, kGlideSeconds)
                     .SetEase(Ease::OutSine)
                     .SetUpdate(UpdateType::Fixed);
        // Height takes 4 s and z takes 6 s, so the plane is level with the spot for the last 2 s.
        // Waiting on the glide alone therefore covers both, and x was already matched by the
        // approach.
        descent_ = TransformTweens::MoveY(flown->transform(), spot.y, kDescentSeconds)
                       .SetEase(Ease::InSine)
                       .SetUpdate(UpdateType::Fixed);
        co_await WaitWhile([this] { return Flown() != nullptr && glide_.IsActive(); });
    }
    if (PlaneMount* flown = Flown()) {
        Park(*flown);
    } else {
        StopMoves();
    }
    returning_ = UnitHandle<PlaneMount>();
    // Reached on both the parked and the lost path, so a later plane can start its own return.
    isRTBRoutineRunning_ = false;
    control_.Set(*gameplaySignals, false);
    cameraSignals->SwitchToPlayerCamera.Dispatch();
}

void PlaneMountRtbUpdaterCommand::Park(PlaneMount& plane) {
    if (plane.planeController) {
        plane.planeController->SetDetectCollisions(true);
    }
    const auto& airport = airport_->airportHqBuildingVo();
    if (airport) {
        PlaneSortie::End(*airport, *iapModel, *modelSignals);
        modelSignals->OnHqBuildingUpdated.Dispatch(airport);
    }
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::PlaneBomb);
    // Detaching comes last, after the airport's data and the screen are settled.
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
}

void PlaneMountRtbUpdaterCommand::StopMoves() {
    for (Tween* move : {&approach_, &glide_, &descent_}) {
        // Each handle is replaced by an empty one after the kill, so no stale tween is kept.
        move->Kill();
        *move = Tween();
    }
}

}  // namespace sv
