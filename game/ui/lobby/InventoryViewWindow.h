#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows one inventory item; its screen's behaviour comes with the screens.
class InventoryViewWindow : public MVCScreenView<> {};

class InventoryViewHandler : public Mediator {
public:
    Inject<InventoryViewWindow*> view{this};
};

}  // namespace sv
