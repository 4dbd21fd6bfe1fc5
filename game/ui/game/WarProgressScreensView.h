#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the top bar of a level; its screen's behaviour comes with the screens.
class WarProgressScreensView : public MVCScreenView<> {};

class WarProgressScreensMediator : public Mediator {
public:
    Inject<WarProgressScreensView*> view{this};
};

}  // namespace sv
