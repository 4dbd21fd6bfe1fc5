#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the arrow towards a place; its screen's behaviour comes with the screens.
class LocationIndicatorScreensView : public InjectableMVCScreenView<> {};

class LocationIndicatorScreensMediator : public Mediator {
public:
    Inject<LocationIndicatorScreensView*> view{this};
};

}  // namespace sv
