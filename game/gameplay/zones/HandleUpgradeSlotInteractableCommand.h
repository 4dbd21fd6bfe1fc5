#pragma once

#include <string>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// While the soldier stands still in a building's upgrade slot he pays his tags into the
// building, one per price line every 0.05 s, and a complete price raises the building. The
// next level is paid only after he left the slot and came back, and not within 1 s.
class HandleUpgradeSlotInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kTransactionInterval = 0.05f;
    static constexpr float kAfterUpgradePause = 1.0f;

    Inject<IPlayerModel> playerModel{this};
    Inject<AnalyticsSignals> analyticsSignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ScreenSignals> screenSignals{this};

    BaseHqBuildingMono* building() const { return baseHqBuildingMono_.get(); }

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    static BaseHqBuildingMono* BuildingOf(IInteractable& zone);
    // One tag per unpaid price line; true when the building now holds the whole price.
    bool PayOneOfEachLine(HqBuildingVo& building, const std::vector<CurrencyItemVo>& prices,
                          const InteractionArgs& progress);
    void UpgradeBuilding(const std::shared_ptr<HqBuildingVo>& building,
                         const InteractionArgs& progress);
    // A tent whose new level offers a choice of units pauses the game for the choice.
    void OfferUnitChoice(BaseHqBuildingMono& building);

    Ref<BaseHqBuildingMono> baseHqBuildingMono_;
    float lastTransactionTime_ = 0.0f;
    float lastUpgradeTime_ = 0.0f;
};

}  // namespace sv
