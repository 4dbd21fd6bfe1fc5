#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the boss reward offer; its screen's behaviour comes with the screens.
class BossRewardedScreensView : public MVCScreenView<> {};

class BossRewardedScreensMediator : public Mediator {
public:
    Inject<BossRewardedScreensView*> view{this};
};

}  // namespace sv
