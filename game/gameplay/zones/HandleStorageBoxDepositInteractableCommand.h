#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/entities/buildings/StorageHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// While the soldier stands still on the storage box's deposit pad, his grey tags go into the
// box one a step, until the box is full or he holds none.
class HandleStorageBoxDepositInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<IPlayerModel> playerModel{this};

    StorageHqBuildingMono* storageHqBuildingMono() const { return storage_.get(); }

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    ZoneBuilding<StorageHqBuildingMono> storage_{InteractableType::STORAGE_AREA_DEPOSIT};
    float lastInteractTime_ = 0.0f;
};

}  // namespace sv
