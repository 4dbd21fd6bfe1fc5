/*
 * Puts the player aboard the airport's plane when he walks into its zone, and sends it off.
 * OnInteractableEnter filters the zone and starts a routine that loads the bombs, attaches the
 * mount, settles the cost of the plane and hands the bombs over. The take-off runs as tweens that
 * continue after the routine ends. isSpawnRoutinePlaying_ admits one boarding at a time, and
 * control_ is set for the loading and cleared when the routine finishes or the command is removed.
 */
#include "game/gameplay/zones/HandleAirportPlaneInteractableCommand.h"

#include "game/entities/mounts/PlaneMount.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/mounts/AttachAircraftMountToPlayerCommand.h"
#include "game/gameplay/analytics/PlaneEnterLog.h"
#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void HandleAirportPlaneInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    // Stored before any filtering because this override replaces the base handler, and the
    // inherited exit handler compares against the stored zone.
    SetCurrentInteractablePlayerIsIn(&zone);
    if (isSpawnRoutinePlaying_ ||
        runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead() ||
        zone.interactableType() != InteractableType::AIRPORT_ENTER_PLANE) {
        return;
    }
    GameObject* object = zone.GetGameObject();
    auto* airport = object != nullptr ? object->GetComponent<AirportHqBuildingMono>() : nullptr;
    if (airport == nullptr) {
        return;
    }
    // Set before the routine starts, so another enter event during the loading is turned away.
    isSpawnRoutinePlaying_ = true;
    airport_ = airport;
    StartRoutine(SpawnAndSetupPlane());
}

void HandleAirportPlaneInteractableCommand::OnRemove() {
    BaseOnPlayerInteractableCommand::OnRemove();
    // Removal can come during the loading wait, before the routine reaches its own resets, so both
    // are undone here.
    isSpawnRoutinePlaying_ = false;
    control_.Set(*gameplaySignals, false);
}

Routine HandleAirportPlaneInteractableCommand::SpawnAndSetupPlane() {
    const std::shared_ptr<AirportHqBuildingVo> vo =
        airport_ ? airport_->airportHqBuildingVo() : nullptr;
    if (!vo || vo->isPlaneDestroyed || vo->hasPlayerGrabbedPlane || vo->bombCount <= 0) {
        // The flag must be cleared on this exit too, or no later visit could start a boarding.
        isSpawnRoutinePlaying_ = false;
        co_return;
    }
    control_.Set(*gameplaySignals, true);
    // Claimed before the wait, so the data shows the plane as taken while the bombs load.
    vo->hasPlayerGrabbedPlane = true;
    const float loading = airport_->PlayBombLoadAnimation();
    vo->bombNextSpawnRemainingTime = vo->bombSpawnTimePerItem;
    co_await WaitForSeconds(loading);

    // Has to run before BoardedPlane, which looks for the attached plane among the units.
    commandBinder->RunCommand<AttachAircraftMountToPlayerCommand>();
    commandBinder->RunCommand<PlaneEnterLog>();
    UseUpPlane(vo);
    if (PlaneMount* plane = BoardedPlane()) {
        vo->hasPlayerGrabbedPlane = true;
        // The bombs are moved, not copied: with 4 at the airport the plane gets 4 and the airport
        // keeps 0. Swapping these two lines would give the plane none.
        plane->bombCount = vo->bombCount;
        vo->bombCount = 0;
        modelSignals->OnHqBuildingUpdated.Dispatch(vo);
        TakeOff(*plane);
    }
    isSpawnRoutinePlaying_ = false;
    control_.Set(*gameplaySignals, false);
}

// Without a free plane the airport's own plane is gone for this sortie and must be repaired
// afterwards; a free plane pays instead and the airport stays ready.
void HandleAirportPlaneInteractableCommand::UseUpPlane(const std::shared_ptr<AirportHqBuildingVo>& vo) {
    // At a count of 0 the plane is marked destroyed and its repair time starts in full. At 1 this
    // branch is skipped, the count drops by one and isPlaneDestroyed is left alone.
    if (iapModel->GetFreePlaneCount() <= 0) {
        vo->isPlaneDestroyed = true;
        vo->planeRemainingTimeToRepair = vo->planeRepairTime;
        modelSignals->OnHqBuildingUpdated.Dispatch(vo);
        return;
    }
    iapModel->AddFreePlanes(-1, &modelSignals->OnFreePlaneConsumableChanged);
    TarnAnalyticsWrapper::EconomyEvent({}, ProductExtensions::Plane(1), "Plane", "", "");
    modelSignals->OnFreePlaneConsumableChanged.Dispatch(iapModel->GetFreePlaneCount());
}

// Returns the first plane mount in the unit list, or null when there is none.
PlaneMount* HandleAirportPlaneInteractableCommand::BoardedPlane() const {
    for (const auto& unit : unitModel->AllUnits()) {
        if (!unit || unit->unitType != UnitType::MOUNT || !unit->gameObjectRef) {
            continue;
        }
        const auto* mount = unit->gameObjectRef->GetComponent<BaseMount>();
        if (mount != nullptr && mount->mountType == MountType::PLANE) {
            return unit->gameObjectRef->GetComponent<PlaneMount>();
        }
    }
    return nullptr;
}

void HandleAirportPlaneInteractableCommand::TakeOff(PlaneMount& plane) {
    Transform* body = plane.transform();
    // The climb ends at a fixed height, while the run below is relative: from z 20 it ends at 20
    // plus kTakeOffRun. Both use the fixed update, so they advance on the same steps.
    TransformTweens::MoveY(body, kClimbHeight, kClimbSeconds)
        .SetDelay(kClimbDelaySeconds)
        .SetEase(Ease::InOutSine)
        .SetUpdate(UpdateType::Fixed);
    TransformTweens::MoveZ(body, kTakeOffRun, kTakeOffSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetUpdate(UpdateType::Fixed)
        .OnComplete([flown = UnitHandle<PlaneMount>(&plane)] {
            // The plane may be gone before the run ends, so it is reached through a handle and a
            // null result is skipped. Control is granted only here, once the run is complete.
            if (PlaneMount* ready = flown.get()) {
                ready->allowControl = true;
            }
        });
}

}  // namespace sv
