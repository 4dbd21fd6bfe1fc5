/*
 * Turns a press on the drop pod's button into a request for its reward. Entering the zone
 * remembers the pod and marks the player as present in its data, and leaving undoes both. OnUpdate
 * passes the button state to button_ while a pod is remembered.
 */
#include "game/gameplay/zones/HandleDropPodInteractableCommand.h"

#include "game/entities/buildings/DropPodBuildingMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace sv {

DropPodBuildingMono* HandleDropPodInteractableCommand::PodBehind(IInteractable& zone) {
    if (zone.interactableType() != InteractableType::DROP_POD_INTERACTABLE) {
        return nullptr;
    }
    GameObject* object = zone.GetGameObject();
    return object != nullptr ? object->GetComponentInParent<DropPodBuildingMono>() : nullptr;
}

void HandleDropPodInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    DropPodBuildingMono* pod = PodBehind(zone);
    if (pod == nullptr) {
        return;
    }
    dropPodBuildingMono = Ref<DropPodBuildingMono>(pod);
    button_.Reset();
    if (pod->dropPodBuildingVo()) {
        // Leaving must set this back; asking for the reward does not, so the player still counts
        // as present until he walks out.
        pod->dropPodBuildingVo()->isPlayerPresent = true;
    }
}

void HandleDropPodInteractableCommand::OnInteractableExit(IInteractable& zone) {
    DropPodBuildingMono* pod = PodBehind(zone);
    if (pod == nullptr) {
        return;
    }
    dropPodBuildingMono = Ref<DropPodBuildingMono>();
    button_.Reset();
    if (pod->dropPodBuildingVo()) {
        pod->dropPodBuildingVo()->isPlayerPresent = false;
    }
}

void HandleDropPodInteractableCommand::OnUpdate() {
    DropPodBuildingMono* pod = dropPodBuildingMono.get();
    // The button is ticked just while a pod is remembered, so no holding time builds up elsewhere.
    if (pod == nullptr || !button_.Tick(pod->isPlayerPressingButton, Time::deltaTime())) {
        return;
    }
    const auto& vo = pod->dropPodBuildingVo();
    analyticsSignals->OnItemInteract.Dispatch(
        ItemInteractArgs{vo ? vo->id : std::string(), vo ? vo->name : std::string(), "DROP_POD"});
    // Forgotten before the request goes out, so further frames in the zone send no second one. The
    // pod's data was read above, before listeners can act on the pod.
    dropPodBuildingMono = Ref<DropPodBuildingMono>();
    gameplaySignals->RewardedDropPod.Dispatch();
}

}  // namespace sv
