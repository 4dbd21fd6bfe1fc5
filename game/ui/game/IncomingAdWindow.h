#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the notice before an interstitial; its screen's behaviour comes with the screens.
class IncomingAdWindow : public MVCScreenView<> {};

class IncomingAdHandler : public Mediator {
public:
    Inject<IncomingAdWindow*> view{this};
};

}  // namespace sv
