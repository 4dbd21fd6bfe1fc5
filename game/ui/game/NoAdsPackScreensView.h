#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the no-ads pack offer; its screen's behaviour comes with the screens.
class NoAdsPackScreensView : public InjectableMVCScreenView<> {};

class NoAdsPackScreensMediator : public Mediator {
public:
    Inject<NoAdsPackScreensView*> view{this};
};

}  // namespace sv
