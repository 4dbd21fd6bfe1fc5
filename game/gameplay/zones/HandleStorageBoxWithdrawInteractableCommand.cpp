#include "game/gameplay/zones/HandleStorageBoxWithdrawInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"
#include "platform/engine/Time.h"

namespace sv {

void HandleStorageBoxWithdrawInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    storage_.Enter(zone);
}

void HandleStorageBoxWithdrawInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    storage_.Exit(zone);
}

void HandleStorageBoxWithdrawInteractableCommand::OnUpdate() {
    if (!playerUnit || !playerUnit->canInteract()) {
        return;
    }
    const float now = Time::time();
    StorageHqBuildingMono* storage = storage_.get();
    CurrencyVo& wallet = *playerModel->PlayerCurrency();
    if (now - lastInteractTime_ < kServiceZoneStepSeconds || storage == nullptr ||
        !storage->storageHqBuildingVo()) {
        return;
    }
    CurrencyVo& box = storage->storageHqBuildingVo()->currencyVo;
    if (box.GetCurrency(CurrencyType::DOG_TAG_GREY) < 1 || wallet.IsCapacityFull(0)) {
        return;
    }
    lastInteractTime_ = now;
    CurrencyExt::VisualTransaction(box, wallet, CurrencyType::DOG_TAG_GREY, 1,
                                   CurrencySource::STORAGE_BOX);
}

}  // namespace sv
