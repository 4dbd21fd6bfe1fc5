#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the boss-level revive offer; its screen's behaviour comes with the screens.
class BossLevelFailedRewardedScreensView : public MVCScreenView<> {};

class BossLevelFailedRewardedScreensMediator : public Mediator {
public:
    Inject<BossLevelFailedRewardedScreensView*> view{this};
};

}  // namespace sv
