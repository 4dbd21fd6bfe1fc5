#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the charge button; its screen's behaviour comes with the screens.
class ChargeButtonScreensView : public MVCScreenView<> {};

class ChargeButtonScreensMediator : public Mediator {
public:
    Inject<ChargeButtonScreensView*> view{this};
};

}  // namespace sv
