#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/AmmoHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// While the soldier stands still at the ammunition factory, his grey tags go into it one a step
// while it has room, except for the first 2 s after the factory was first built.
class HandleAmmoProducerInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kSpawnDelay = 2.0f;

    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};

    AmmoHqBuildingMono* ammoHqBuildingMono() const { return ammo_.get(); }

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    // The tag flies in from the soldier's pile; without a visual tag it lands at once, so no
    // tag is ever spent into nothing.
    void FeedOneTag(AmmoHqBuildingMono& ammo, CurrencyVo& wallet);

    ZoneBuilding<AmmoHqBuildingMono> ammo_{InteractableType::AMMO_PRODUCE_AREA};
    float lastDrawTime_ = 0.0f;
    float spawnTime_ = 0.0f;
};

}  // namespace sv
