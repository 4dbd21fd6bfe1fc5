#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows a spawner building's unit choices; its screen's behaviour comes with the screens.
class BuildingUpgradeWindow : public BaseMVCScreenView<> {
public:
    BuildingUpgradeWindow() { SetIsInjectable(true); }
};

class BuildingUpgradeMediator : public BaseMVCScreenMediator<BuildingUpgradeWindow> {
protected:
    // Empty: every announcement shows the screen.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    HideIfPresentSet hideIfPresent_;
};

}  // namespace sv
