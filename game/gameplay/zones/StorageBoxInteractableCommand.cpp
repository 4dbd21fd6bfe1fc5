/*
 * Paces the tag moves of both storage pads and leaves the direction and limits to MoveOneTag.
 * Entering stores the pad's building, updates act on it, and leaving a pad of the same kind drops
 * it.
 */
#include "game/gameplay/zones/StorageBoxInteractableCommand.h"

#include "platform/engine/Time.h"

namespace sv {

void StorageBoxInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    storage_.Enter(zone);
}

void StorageBoxInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    storage_.Exit(zone);
}

void StorageBoxInteractableCommand::OnUpdate() {
    if (!playerUnit || !playerUnit->canInteract()) {
        return;
    }
    const float now = Time::time();
    StorageHqBuildingMono* storage = storage_.get();
    if (now - lastInteractTime_ < kServiceZoneStepSeconds || storage == nullptr ||
        !storage->storageHqBuildingVo()) {
        return;
    }
    if (MoveOneTag(*storage, storage->storageHqBuildingVo()->currencyVo,
                   *playerModel->PlayerCurrency())) {
        // Only a successful move starts the 0.075 s wait; a refused one is tried again on the next
        // update.
        lastInteractTime_ = now;
    }
}

}  // namespace sv
