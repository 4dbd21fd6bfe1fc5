#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows a spawner building's unit choices; its screen's behaviour comes with the screens.
class BuildingUpgradeWindow : public MVCScreenView<> {};

class BuildingUpgradeMediator : public Mediator {
public:
    Inject<BuildingUpgradeWindow*> view{this};
};

}  // namespace sv
