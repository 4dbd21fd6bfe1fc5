#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/entities/buildings/StorageHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// A pad of the storage box: while the soldier stands still on it, one grey tag a step moves
// between his wallet and the box, until the move's own limit stops it.
class StorageBoxInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<IPlayerModel> playerModel{this};

    StorageHqBuildingMono* storageHqBuildingMono() const { return storage_.get(); }

protected:
    explicit StorageBoxInteractableCommand(InteractableType pad) : storage_(pad) {}

    void OnInteractableEnter(IInteractable& zone) final;
    void OnInteractableExit(IInteractable& zone) final;
    void OnUpdate() final;
    // Moves one tag, or returns false when the move stops here.
    virtual bool MoveOneTag(StorageHqBuildingMono& storage, CurrencyVo& box,
                            CurrencyVo& wallet) = 0;

private:
    ZoneBuilding<StorageHqBuildingMono> storage_;
    float lastInteractTime_ = 0.0f;
};

}  // namespace sv
