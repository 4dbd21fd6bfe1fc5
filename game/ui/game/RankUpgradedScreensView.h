#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the rank-up pop-up; its screen's behaviour comes with the screens.
class RankUpgradedScreensView : public MVCScreenView<> {};

class RankUpgradedScreensMediator : public Mediator {
public:
    Inject<RankUpgradedScreensView*> view{this};
};

}  // namespace sv
