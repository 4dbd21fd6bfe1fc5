#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/ExchangedHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// While the soldier stands still at the exchange post, each step turns one of his yellow tags
// into a grey one: the yellow flies to the post and the grey comes back from it.
class HandleExchangeInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

    ExchangedHqBuildingMono* exchangedHqBuildingMono() const { return exchange_.get(); }

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    ZoneBuilding<ExchangedHqBuildingMono> exchange_{InteractableType::EXCHANGE_AREA};
    float lastInteractTime_ = 0.0f;
};

}  // namespace sv
