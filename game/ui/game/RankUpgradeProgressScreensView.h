#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the current and next rank; its screen's behaviour comes with the screens.
class RankUpgradeProgressScreensView : public MVCScreenView<> {};

class RankUpgradeProgressScreensMediator : public Mediator {
public:
    Inject<RankUpgradeProgressScreensView*> view{this};
};

}  // namespace sv
