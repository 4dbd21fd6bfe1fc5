#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the starter-pack offer; its screen's behaviour comes with the screens.
class StarterPackScreensView : public MVCScreenView<> {};

class StarterPackScreensMediator : public Mediator {
public:
    Inject<StarterPackScreensView*> view{this};
};

}  // namespace sv
