#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the low-health revive offer; its screen's behaviour comes with the screens.
class HealthRewardedScreensView : public BaseMVCScreenView<> {};

class HealthRewardedScreensMediator : public BaseMVCScreenMediator<HealthRewardedScreensView> {
protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }
};

}  // namespace sv
