/*
 * Points at the airport's parked plane until the player boards a mount or no enemies are left.
 * Begin turns the step down when there is nothing to teach and otherwise stores the plane's
 * transform for Steps. Steps waits for its turn in the queue, shows the pointer, then polls a flag
 * that the mount signal sets.
 */
#include "game/gameplay/tutorials/UseAirportBuildingTutorialCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/mounts/BaseMount.h"

namespace sv {

bool UseAirportBuildingTutorialCommand::Begin() {
    if (IsCompleted(TutorialType::USE_AIRPORT, 0) || AllEnemiesDead() ||
        LevelIndex() > kLastTutorialLevelIndex) {
        return false;
    }
    plane_ = ParkedPlane();
    return static_cast<bool>(plane_);
}

// A granted plane may still be under repair: it is pointed at where it stands. An airport not
// yet built has no plane at all.
Ref<Transform> UseAirportBuildingTutorialCommand::ParkedPlane() const {
    const auto airport = runtimeHqModel->GetBuildingByType(BuildingType::AIRPORT_BUILDING);
    AirportHqBuildingMono* view = nullptr;
    // The building level is read only once the view lookup has succeeded, so the order of these
    // two tests matters.
    if (!BuildingVoExt::TryToGetGameObjectRefComponent(airport.get(), view) ||
        airport->buildingStatsVo.buildingLevel == 0) {
        return {};
    }
    return Ref<Transform>(view->planeTransform());
}

void UseAirportBuildingTutorialCommand::OnRemove() {
    mountSignals->OnAttachCurrentPlayerMount.RemoveListener(
        this, &UseAirportBuildingTutorialCommand::OnMountAttached);
    TutorialStepCommand::OnRemove();
}

Routine UseAirportBuildingTutorialCommand::Steps() {
    co_await WaitUntil([this] { return IsAtHead(); });
    PointAt(plane_, kMessage, 0.0f);
    // Cleared before the listener goes on, so only a mount boarded after the pointer appears
    // counts.
    hasEnteredPlane_ = false;
    mountSignals->OnAttachCurrentPlayerMount.AddOnce(
        this, &UseAirportBuildingTutorialCommand::OnMountAttached);
    co_await WaitUntil([this] { return hasEnteredPlane_ || AllEnemiesDead(); });
    // When the enemies die first, the tutorial stays uncompleted and Begin can offer it again on
    // another early level.
    if (hasEnteredPlane_) {
        ClearIndicator();
        tutorialModel->SetTutorialCompleted(TutorialType::USE_AIRPORT, 0);
    }
    LeaveQueue();
    Remove();
}

}  // namespace sv
