#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the mini-shop; its screen's behaviour comes with the screens.
class MiniShopWindow : public MVCScreenView<> {};

class MiniShopHandler : public Mediator {
public:
    Inject<MiniShopWindow*> view{this};
};

}  // namespace sv
