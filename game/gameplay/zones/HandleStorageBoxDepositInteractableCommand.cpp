#include "game/gameplay/zones/HandleStorageBoxDepositInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"
#include "platform/engine/Time.h"

namespace sv {

void HandleStorageBoxDepositInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    storage_.Enter(zone);
}

void HandleStorageBoxDepositInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    storage_.Exit(zone);
}

void HandleStorageBoxDepositInteractableCommand::OnUpdate() {
    if (!playerUnit || !playerUnit->canInteract()) {
        return;
    }
    const float now = Time::time();
    StorageHqBuildingMono* storage = storage_.get();
    CurrencyVo& wallet = *playerModel->PlayerCurrency();
    if (now - lastInteractTime_ < kServiceZoneStepSeconds || storage == nullptr ||
        !storage->storageHqBuildingVo() || storage->isCapacityFull() ||
        wallet.GetCurrency(CurrencyType::DOG_TAG_GREY) < 1) {
        return;
    }
    lastInteractTime_ = now;
    CurrencyExt::VisualTransaction(wallet, storage->storageHqBuildingVo()->currencyVo,
                                   CurrencyType::DOG_TAG_GREY, 1, CurrencySource::STORAGE_BOX);
}

}  // namespace sv
