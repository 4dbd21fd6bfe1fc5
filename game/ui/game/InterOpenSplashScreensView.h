#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the splash before the app-open ad; its screen's behaviour comes with the screens.
class InterOpenSplashScreensView : public MVCScreenView<> {};

class InterOpenSplashScreensMediator : public Mediator {
public:
    Inject<InterOpenSplashScreensView*> view{this};
};

}  // namespace sv
