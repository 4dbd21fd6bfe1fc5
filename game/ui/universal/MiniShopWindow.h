#pragma once

#include "framework/view/MVCScreenView.h"
#include "game/data/meta/MiniShopStatus.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the mini-shop; its screen's behaviour comes with the screens.
class MiniShopWindow : public MVCScreenView<> {
public:
    using State = MiniShopState;
    using Status = MiniShopStatus;
    using Data = MiniShopWindowData;
};

class MiniShopHandler : public Mediator {
public:
    Inject<MiniShopWindow*> view{this};
};

}  // namespace sv
