/*
 * Decides when a drop pod may land and plays its arrival. A first-level tent, the end of a base
 * transfer and a debug click all pass through the same check. One coroutine then clones the pod's
 * template, adds the clone to the building model, shows the landing and finally announces it. The
 * pod is in the model before the animation starts, so the check already refuses a second one
 * during the landing.
 */
#include "game/gameplay/zones/DropPodSpawnerUpdaterCommand.h"

#include "game/data/ext/EntityVoExt.h"
#include "game/entities/buildings/DropPodBuildingMono.h"
#include "game/gameplay/zones/DropPodSearch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

void DropPodSpawnerUpdaterCommand::OnInit() {
    modelSignals->OnHqBuildingLevelUpdated.AddListener(
        this, &DropPodSpawnerUpdaterCommand::OnHqBuildingLevelUpdated);
    gameplaySignals->OnHqTransferAnimEnded.AddListener(
        this, &DropPodSpawnerUpdaterCommand::OnHqTransferAnimEnded);
    debuggerSignals->OnSpawnDropPodClick.AddListener(this, &DropPodSpawnerUpdaterCommand::OnSpawnDropPodClick);
}

void DropPodSpawnerUpdaterCommand::OnRemove() {
    modelSignals->OnHqBuildingLevelUpdated.RemoveListener(
        this, &DropPodSpawnerUpdaterCommand::OnHqBuildingLevelUpdated);
    gameplaySignals->OnHqTransferAnimEnded.RemoveListener(
        this, &DropPodSpawnerUpdaterCommand::OnHqTransferAnimEnded);
    debuggerSignals->OnSpawnDropPodClick.RemoveListener(
        this, &DropPodSpawnerUpdaterCommand::OnSpawnDropPodClick);
}

bool DropPodSpawnerUpdaterCommand::CanSpawnDropPod() const {
    if (runtimeLevelDataModel->runtimeLevelDataVo()->hasUnlockedMechForThisLevel) {
        return false;
    }
    // With the limit at 3, level index 3 is refused and index 4 is the first to get a pod.
    return !FindDropPod(*runtimeBuildingModel) && playerModel->currentLevelIndex() > kFromLevelAbove;
}

void DropPodSpawnerUpdaterCommand::OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building) {
    // Only level 1 counts, so a later upgrade of a tent brings no pod.
    if (building && building->buildingType == BuildingType::TENT &&
        building->buildingStatsVo.buildingLevel == 1) {
        SpawnIfAllowed();
    }
}

void DropPodSpawnerUpdaterCommand::OnHqTransferAnimEnded() { SpawnIfAllowed(); }
void DropPodSpawnerUpdaterCommand::OnSpawnDropPodClick() { SpawnIfAllowed(); }

void DropPodSpawnerUpdaterCommand::SpawnIfAllowed() {
    if (CanSpawnDropPod()) {
        SpawnDropPod();
    }
}

void DropPodSpawnerUpdaterCommand::SpawnDropPod() {
    // Ignores a request while an arrival is still playing. This method does not call
    // CanSpawnDropPod, so a direct caller must check it first.
    if (!spawnRoutine.IsRunning()) {
        spawnRoutine = StartRoutine(SpawnRoutine());
    }
}

Routine DropPodSpawnerUpdaterCommand::SpawnRoutine() {
    const auto templateVo = std::dynamic_pointer_cast<DropPodBuildingVo>(
        entityDataModel->GetDataFor(PoolKey::Building_DropPod_1));
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    const auto pod = EntityVoExt::CloneNewInstance(templateVo, *entityIds, "DropPod");
    if (!pod || !rankArea || !rankArea->gameObjectRef) {
        Debug::LogError("The drop pod needs its template and the level's rank area; no pod lands");
        co_return;
    }
    // A rank area at (10, 0, 5) puts the pod at (2, 0, 12.741).
    const Vector3 landing = rankArea->gameObjectRef->transform()->position() + kOffsetFromRankArea;
    // The lifetime and position are set on the clone, not the template, and before AddBuilding, so
    // the model receives a complete pod.
    pod->remainingTimeToDestroy = kLifeSeconds;
    pod->cachedPosition = landing;
    runtimeBuildingModel->AddBuilding(pod);
    // A pod without this behaviour skips the camera and the animation but is still announced
    // below.
    if (DropPodBuildingMono* mono =
            pod->gameObjectRef ? pod->gameObjectRef->GetComponent<DropPodBuildingMono>() : nullptr) {
        mono->SetRvTicketVisualsEnabled(iapModel->GetVideoCouponCount() > 0);
        cameraSignals->PanToObject.Dispatch(Ref<Transform>(mono->transform()));
        mono->PlayDropPodDropAnimationAt(landing);
        co_await WaitForSeconds(kCameraBackAfter);
        cameraSignals->SwitchToPlayerCamera.Dispatch();
    }
    co_await NextFrame();
    // This makes the lifetime command look the pod up, so a newly landed pod starts its 60 seconds
    // after the camera has been sent back.
    gameplaySignals->OnDropPodSpawned.Dispatch();
}

}  // namespace sv
