#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the in-level shop; its screen's behaviour comes with the screens.
class ShopScreensView : public BaseMVCScreenView<> {
public:
    ShopScreensView() { SetIsInjectable(true); }
};

class ShopScreensMediator : public BaseMVCScreenMediator<ShopScreensView> {
protected:
    // Empty: every announcement shows the screen.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    HideIfPresentSet hideIfPresent_;
};

}  // namespace sv
