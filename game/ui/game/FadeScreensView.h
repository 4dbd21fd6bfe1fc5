#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the fade over the battlefield; its screen's behaviour comes with the screens.
class FadeScreensView : public MVCScreenView<> {};

class FadeScreensMediator : public Mediator {
public:
    Inject<FadeScreensView*> view{this};
};

}  // namespace sv
