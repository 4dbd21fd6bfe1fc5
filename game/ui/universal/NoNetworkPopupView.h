#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the no-network pop-up; its screen's behaviour comes with the screens.
class NoNetworkPopupView : public MVCScreenView<> {};

class NoNetworkPopupMediator : public Mediator {
public:
    Inject<NoNetworkPopupView*> view{this};
};

}  // namespace sv
