#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/entities/buildings/StorageHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// While the soldier stands still on the storage box's withdrawal pad, its grey tags come to him
// one a step until the box is empty or his wallet's total is full (the grey line alone may
// pass its own limit).
class HandleStorageBoxWithdrawInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<IPlayerModel> playerModel{this};

    StorageHqBuildingMono* storageHqBuildingMono() const { return storage_.get(); }

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    ZoneBuilding<StorageHqBuildingMono> storage_{InteractableType::STORAGE_AREA_WITHDRAW};
    float lastInteractTime_ = 0.0f;
};

}  // namespace sv
