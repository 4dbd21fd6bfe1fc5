#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the chest opening; its screen's behaviour comes with the screens.
class TimedChestOpenWindow : public MVCScreenView<> {};

class TimedChestOpenHandler : public Mediator {
public:
    Inject<TimedChestOpenWindow*> view{this};
};

}  // namespace sv
