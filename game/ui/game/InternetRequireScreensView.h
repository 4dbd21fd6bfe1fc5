#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the internet-required screen; its screen's behaviour comes with the screens.
class InternetRequireScreensView : public MVCScreenView<> {};

class InternetRequireScreensMediator : public Mediator {
public:
    Inject<InternetRequireScreensView*> view{this};
};

}  // namespace sv
