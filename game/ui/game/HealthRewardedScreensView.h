#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the low-health revive offer; its screen's behaviour comes with the screens.
class HealthRewardedScreensView : public MVCScreenView<> {};

class HealthRewardedScreensMediator : public Mediator {
public:
    Inject<HealthRewardedScreensView*> view{this};
};

}  // namespace sv
