#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the health bar above the soldier; its screen's behaviour comes with the screens.
class PlayerHealthBarScreensView : public MVCScreenView<> {};

class PlayerHealthBarScreensMediator : public Mediator {
public:
    Inject<PlayerHealthBarScreensView*> view{this};
};

}  // namespace sv
