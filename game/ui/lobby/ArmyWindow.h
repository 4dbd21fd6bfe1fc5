#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the army overview; its screen's behaviour comes with the screens.
class ArmyWindow : public BaseMVCScreenView<> {
public:
    ArmyWindow() { SetIsInjectable(true); }
};

class ArmyWindowMediator : public BaseMVCScreenMediator<ArmyWindow> {
protected:
    // Empty: every announcement shows the screen.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    HideIfPresentSet hideIfPresent_;
};

}  // namespace sv
