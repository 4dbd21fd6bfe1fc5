#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the restore-successful pop-up; its screen's behaviour comes with the screens.
class RestoreSuccessfulPopupScreensView : public InjectableMVCScreenView<> {};

class RestoreSuccessfulPopupScreensMediator : public Mediator {
public:
    Inject<RestoreSuccessfulPopupScreensView*> view{this};
};

}  // namespace sv
