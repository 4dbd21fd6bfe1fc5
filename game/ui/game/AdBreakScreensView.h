#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the ad-break countdown; its screen's behaviour comes with the screens.
class AdBreakScreensView : public MVCScreenView<> {};

class AdBreakScreensMediator : public Mediator {
public:
    Inject<AdBreakScreensView*> view{this};
};

}  // namespace sv
