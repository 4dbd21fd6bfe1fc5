#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// While the soldier stands still in the mount building's purchase area, one grey tag every
// 0.1 s goes into the building's purchase wallet up to the mount's price; nothing while a
// bought mount waits there. A completed purchase lets go of the building: the next mount
// needs a new visit.
class HandleMountPurchaseInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kTagInterval = 0.1f;

    Inject<IPlayerModel> playerModel{this};
    Inject<MountSignals> mountSignals{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;

private:
    void OnMountPurchased();

    ZoneBuilding<MountHqBuildingMono> mountHqBuildingMono_{InteractableType::PURCHASE_MOUNT};
    float lastInteractTime_ = 0.0f;
};

}  // namespace sv
