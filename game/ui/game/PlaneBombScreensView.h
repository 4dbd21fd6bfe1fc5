#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the plane's bomb count; its screen's behaviour comes with the screens.
class PlaneBombScreensView : public MVCScreenView<> {};

class PlaneBombScreensMediator : public Mediator {
public:
    Inject<PlaneBombScreensView*> view{this};
};

}  // namespace sv
