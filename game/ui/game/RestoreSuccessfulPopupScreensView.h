#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the restore-successful pop-up; its screen's behaviour comes with the screens.
class RestoreSuccessfulPopupScreensView : public MVCScreenView<> {};

class RestoreSuccessfulPopupScreensMediator : public Mediator {
public:
    Inject<RestoreSuccessfulPopupScreensView*> view{this};
};

}  // namespace sv
