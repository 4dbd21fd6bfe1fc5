#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows one timed chest; its screen's behaviour comes with the screens.
class TimedChestViewWindow : public MVCScreenView<> {};

class TimedChestViewHandler : public Mediator {
public:
    Inject<TimedChestViewWindow*> view{this};
};

}  // namespace sv
