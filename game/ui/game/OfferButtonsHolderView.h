#pragma once

#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"

namespace sv {

// Shows the holder of the offer buttons; its screen's behaviour comes with the screens.
class OfferButtonsHolderView : public BaseMVCScreenView<> {};

class OfferButtonsHolderMediator : public BaseMVCScreenMediator<OfferButtonsHolderView> {
protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }
};

}  // namespace sv
