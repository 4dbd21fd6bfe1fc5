#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the in-level shop; its screen's behaviour comes with the screens.
class ShopScreensView : public MVCScreenView<> {};

class ShopScreensMediator : public Mediator {
public:
    Inject<ShopScreensView*> view{this};
};

}  // namespace sv
