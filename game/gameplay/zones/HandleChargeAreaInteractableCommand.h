#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// The charge area before the base: standing in it shows the charge button, which starts a
// fight, while no fight runs, enemies are left and the army has a fighter it has not yet
// sent; after a fight the button comes back only once a tent has sent a new unit.
class HandleChargeAreaInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    bool isButtonVisible() const { return isButtonVisible_; }

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;

private:
    void OnSpawnerBuildingUnitSpawned(const std::shared_ptr<UnitVo>& /*unit*/) { hasOneUnit_ = true; }
    void OnCombatStart();
    void OnCombatDone(bool /*hasWon*/) { isInCombat_ = false; }
    void CloseChargeButton();

    bool isButtonVisible_ = false;
    bool isInCombat_ = false;
    bool hasOneUnit_ = false;
};

}  // namespace sv
