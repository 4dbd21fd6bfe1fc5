#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the minigun turret's ammunition; its screen's behaviour comes with the screens.
class MinigunAmmoScreensView : public MVCScreenView<> {};

class MinigunAmmoScreensMediator : public Mediator {
public:
    Inject<MinigunAmmoScreensView*> view{this};
};

}  // namespace sv
