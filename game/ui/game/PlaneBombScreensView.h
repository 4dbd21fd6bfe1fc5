#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the plane's bomb count; its screen's behaviour comes with the screens.
class PlaneBombScreensView : public BaseMVCScreenView<> {};

class PlaneBombScreensMediator : public BaseMVCScreenMediator<PlaneBombScreensView> {
protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }
};

}  // namespace sv
