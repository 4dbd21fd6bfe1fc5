#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the holder of the offer buttons; its screen's behaviour comes with the screens.
class OfferButtonsHolderView : public MVCScreenView<> {};

class OfferButtonsHolderMediator : public Mediator {
public:
    Inject<OfferButtonsHolderView*> view{this};
};

}  // namespace sv
