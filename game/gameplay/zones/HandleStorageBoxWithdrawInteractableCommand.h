#pragma once

#include "game/gameplay/zones/StorageBoxInteractableCommand.h"

namespace sv {

// The withdrawal pad: the box's grey tags come to the soldier until it is empty or his
// wallet's total is full (the grey line alone may pass its own limit).
class HandleStorageBoxWithdrawInteractableCommand : public StorageBoxInteractableCommand {
public:
    HandleStorageBoxWithdrawInteractableCommand()
        : StorageBoxInteractableCommand(InteractableType::STORAGE_AREA_WITHDRAW) {}

protected:
    bool MoveOneTag(StorageHqBuildingMono& storage, CurrencyVo& box, CurrencyVo& wallet) override;
};

}  // namespace sv
