#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the arrow towards a place; its screen's behaviour comes with the screens.
class LocationIndicatorScreensView : public MVCScreenView<> {};

class LocationIndicatorScreensMediator : public Mediator {
public:
    Inject<LocationIndicatorScreensView*> view{this};
};

}  // namespace sv
