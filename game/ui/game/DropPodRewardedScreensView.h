#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the drop-pod offer; its screen's behaviour comes with the screens.
class DropPodRewardedScreensView : public MVCScreenView<> {};

class DropPodRewardedScreensMediator : public Mediator {
public:
    Inject<DropPodRewardedScreensView*> view{this};
};

}  // namespace sv
