#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows what a purchase granted; its screen's behaviour comes with the screens.
class PurchaseSuccessWindow : public MVCScreenView<> {};

class PurchaseSuccessHandler : public Mediator {
public:
    Inject<PurchaseSuccessWindow*> view{this};
};

}  // namespace sv
