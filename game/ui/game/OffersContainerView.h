#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the offer buttons; its screen's behaviour comes with the screens.
class OffersContainerView : public MVCScreenView<> {};

class OffersContainerMediator : public Mediator {
public:
    Inject<OffersContainerView*> view{this};
};

}  // namespace sv
