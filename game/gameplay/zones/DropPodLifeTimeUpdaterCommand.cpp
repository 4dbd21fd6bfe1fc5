/*
 * Counts down the life of a drop pod and removes it from the building model when the time is up.
 * The pod is looked up at start and again on each spawn signal. Only a reference to its scene
 * behaviour is kept here; the remaining time lives in the pod's own data, so a pause leaves it as
 * it was.
 */
#include "game/gameplay/zones/DropPodLifeTimeUpdaterCommand.h"

#include "game/entities/buildings/DropPodBuildingMono.h"
#include "game/gameplay/zones/DropPodSearch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace sv {

void DropPodLifeTimeUpdaterCommand::OnInit() {
    gameplaySignals->OnDropPodSpawned.AddListener(
        this, &DropPodLifeTimeUpdaterCommand::FindAlreadyPresentDropPod);
    modelSignals->OnBuildingRemoved.AddListener(this, &DropPodLifeTimeUpdaterCommand::OnBuildingRemoved);
    // Covers a pod already standing at start, which no later spawn signal need announce.
    FindAlreadyPresentDropPod();
}

void DropPodLifeTimeUpdaterCommand::OnRemove() {
    gameplaySignals->OnDropPodSpawned.RemoveListener(
        this, &DropPodLifeTimeUpdaterCommand::FindAlreadyPresentDropPod);
    modelSignals->OnBuildingRemoved.RemoveListener(this, &DropPodLifeTimeUpdaterCommand::OnBuildingRemoved);
}

void DropPodLifeTimeUpdaterCommand::FindAlreadyPresentDropPod() {
    const auto pod = FindDropPod(*runtimeBuildingModel);
    dropPodBuildingMono = Ref<DropPodBuildingMono>(
        pod && pod->gameObjectRef ? pod->gameObjectRef->GetComponent<DropPodBuildingMono>() : nullptr);
}

void DropPodLifeTimeUpdaterCommand::OnUpdate() {
    DropPodBuildingMono* pod = dropPodBuildingMono.get();
    if (pod == nullptr || !pod->dropPodBuildingVo()) {
        return;
    }
    const auto vo = pod->dropPodBuildingVo();
    if (vo->hasOpened || vo->isPlayerPresent) {
        return;
    }
    vo->remainingTimeToDestroy -= Time::deltaTime();
    // A frame can step past zero: 0.01 seconds left minus a 0.016 second frame gives -0.006.
    if (vo->remainingTimeToDestroy <= 0.0f) {
        // Cleared before the removal, so OnBuildingRemoved has nothing to match for this pod.
        dropPodBuildingMono = Ref<DropPodBuildingMono>();
        runtimeBuildingModel->RemoveBuilding(vo);
    }
}

void DropPodLifeTimeUpdaterCommand::OnBuildingRemoved(const std::shared_ptr<BuildingVo>& building) {
    if (const DropPodBuildingMono* pod = dropPodBuildingMono.get();
        pod != nullptr && pod->dropPodBuildingVo() == building) {
        dropPodBuildingMono = Ref<DropPodBuildingMono>();
    }
}

}  // namespace sv
