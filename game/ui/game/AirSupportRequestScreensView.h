#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the air-support offer; its screen's behaviour comes with the screens.
class AirSupportRequestScreensView : public MVCScreenView<> {};

class AirSupportRequestScreensMediator : public Mediator {
public:
    Inject<AirSupportRequestScreensView*> view{this};
};

}  // namespace sv
