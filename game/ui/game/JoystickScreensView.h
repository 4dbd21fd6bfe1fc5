#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the virtual stick; its screen's behaviour comes with the screens.
class JoystickScreensView : public MVCScreenView<> {};

class JoystickScreensMediator : public Mediator {
public:
    Inject<JoystickScreensView*> view{this};
};

}  // namespace sv
