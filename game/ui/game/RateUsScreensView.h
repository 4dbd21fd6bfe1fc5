#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the rate-us pop-up; its screen's behaviour comes with the screens.
class RateUsScreensView : public MVCScreenView<> {};

class RateUsScreensMediator : public Mediator {
public:
    Inject<RateUsScreensView*> view{this};
};

}  // namespace sv
