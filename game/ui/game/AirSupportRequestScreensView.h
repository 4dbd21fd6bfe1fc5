#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the air-support offer; its screen's behaviour comes with the screens.
class AirSupportRequestScreensView : public BaseMVCScreenView<> {
public:
    AirSupportRequestScreensView() { SetIsInjectable(true); }
};

class AirSupportRequestScreensMediator : public BaseMVCScreenMediator<AirSupportRequestScreensView> {
protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }
};

}  // namespace sv
