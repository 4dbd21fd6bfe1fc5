#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the army overview; its screen's behaviour comes with the screens.
class ArmyWindow : public MVCScreenView<> {};

class ArmyWindowMediator : public Mediator {
public:
    Inject<ArmyWindow*> view{this};
};

}  // namespace sv
