#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Covers the screen while the app-open ad loads; its look is all template.
class InterOpenSplashScreensView : public MVCScreenView<> {};

class InterOpenSplashScreensMediator : public Mediator {
public:
    Inject<InterOpenSplashScreensView*> view{this};
};

}  // namespace sv
