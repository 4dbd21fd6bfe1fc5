#pragma once

#include "game/gameplay/zones/StorageBoxInteractableCommand.h"

namespace sv {

// The deposit pad: the soldier's grey tags go into the box until it is full or he holds none.
class HandleStorageBoxDepositInteractableCommand : public StorageBoxInteractableCommand {
public:
    HandleStorageBoxDepositInteractableCommand()
        : StorageBoxInteractableCommand(InteractableType::STORAGE_AREA_DEPOSIT) {}

protected:
    bool MoveOneTag(StorageHqBuildingMono& storage, CurrencyVo& box, CurrencyVo& wallet) override;
};

}  // namespace sv
