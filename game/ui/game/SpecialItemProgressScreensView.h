#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the strike and helper buttons; its screen's behaviour comes with the screens.
class SpecialItemProgressScreensView : public MVCScreenView<> {};

class SpecialItemProgressScreensMediator : public Mediator {
public:
    Inject<SpecialItemProgressScreensView*> view{this};
};

}  // namespace sv
