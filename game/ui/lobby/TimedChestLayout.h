#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the three chest slots; its screen's behaviour comes with the screens.
class TimedChestLayout : public MVCScreenView<> {};

class TimedChestLayoutHandler : public Mediator {
public:
    Inject<TimedChestLayout*> view{this};
};

}  // namespace sv
